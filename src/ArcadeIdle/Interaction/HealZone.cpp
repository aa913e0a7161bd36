/*
 * Keeps a map of the combat targets that its InteractionZone reports and heals them together on a
 * shared beat. The beat runs on while the zone is empty, so a newcomer waits for the next one
 * instead of being healed on entry.
 */
#include "ArcadeIdle/Interaction/HealZone.h"

namespace Implementations::Arcade
{

void HealZone::Describe(Type<HealZone>& type)
{
    type.Field("_interactable", &HealZone::_interactable, Required)
        .Field("_healRate", &HealZone::_healRate)
        .Field("_healAmount", &HealZone::_healAmount);
}

void HealZone::Awake()
{
    _healWatch.ResetTime();
    _interactable->OnEntered.Subscribe(this, &HealZone::HandleEnter);
    _interactable->OnLeaved.Subscribe(this, &HealZone::HandleLeave);
}

void HealZone::Update()
{
    if (!_healWatch.CheckTime(_healRate))
        return;
    _healWatch.ResetTime();
    for (const auto& [object, target] : _targets)
    {
        // The zone raises no OnLeaved for an object destroyed inside it, so its entry can remain
        // here with a dead target.
        if (target)
            Heal(*target);
    }
}

void HealZone::HandleEnter(GameObject& object)
{
    if (auto* target = object.GetComponent<ICombatTarget>())
    {
        _targets[Ref(object)] = target;
        OnTargetAppear.Invoke(*target);
    }
}

void HealZone::HandleLeave(GameObject& object)
{
    const Ref<ICombatTarget>* entry = _targets.Find(Ref(object));
    if (entry == nullptr)
        return;
    // Copied first, because entry points into the map and erasing invalidates it.
    const Ref<ICombatTarget> target = *entry;
    _targets.Erase(Ref(object));
    OnTargetDisappear.Invoke(*target);
}

void HealZone::Heal(ICombatTarget& target) const
{
    IHealth& health = target.GetHealth();
    // Heals a share of the maximum, but at least 1 and at most the maximum. With a share of 0.1, a
    // maximum of 5 gives 1 instead of 0.5, and 255 gives 25.5, cut to 25.
    const float amount = std::min(std::max(health.MaxHealth() * _healAmount, 1.0f), health.MaxHealth());
    health.ChangeHealth(static_cast<int>(amount), GetGameObject());
}

} // namespace Implementations::Arcade
