/*
 * Files destinations by key and finds the one nearest to the player. A DestinationTarget files
 * itself when enabled and withdraws when disabled, so a lookup meets it only in between. Both
 * components need their Construct first: one for the player's position, the other for the
 * controller.
 */
#include "ArcadeIdle/Destinations/DestinationsController.h"

#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"

#include <limits>

namespace Implementations::Arcade
{

void DestinationsController::Construct(PlayerBehaviour& player)
{
    _player = player.GetTransform();
}

void DestinationsController::RegisterDestination(IDestination& destination)
{
    if (!destination.DestinationKey().empty())
        _destinations[destination.DestinationKey()].emplace_back(destination);
}

void DestinationsController::UnregisterDestination(IDestination& destination)
{
    // The key is asked for again here, so it must not change while the destination is filed, or
    // the entry would not be found.
    auto* filed = _destinations.Find(destination.DestinationKey());
    if (filed == nullptr)
        return;
    if (const auto entry = std::ranges::find(*filed, Ref(destination)); entry != filed->end())
        filed->erase(entry);
    if (filed->empty())
        _destinations.Erase(destination.DestinationKey());
}

Transform* DestinationsController::GetDestination(std::string_view key) const
{
    const auto* filed = _destinations.Find(key);
    if (filed == nullptr)
        return nullptr;

    Transform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<IDestination>& destination : *filed)
    {
        // An entry may have lost its object without being withdrawn. If that holds for all of
        // them, the answer is null although the key is filed.
        if (!destination)
            continue;
        Transform& target = destination->GetDestinationTarget();
        // Squared distances rank like plain ones and need no root. Distances of 3, 5 and 3 compare
        // as 9, 25 and 9, and the strict test keeps the first.
        if (const float distance = SqrLength(target.Position() - _player->Position()); distance < nearestDistance)
        {
            nearest = &target;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void DestinationTarget::Describe(Type<DestinationTarget>& type)
{
    type.Field("_destinationKey", &DestinationTarget::_destinationKey)
        .Field("_destinationTarget", &DestinationTarget::_destinationTarget);
}

Transform& DestinationTarget::GetDestinationTarget() const
{
    return _destinationTarget ? *_destinationTarget : GetTransform();
}

void DestinationTarget::OnEnable()
{
    _destinationsController->RegisterDestination(*this);
}

void DestinationTarget::OnDisable()
{
    _destinationsController->UnregisterDestination(*this);
}

} // namespace Implementations::Arcade
