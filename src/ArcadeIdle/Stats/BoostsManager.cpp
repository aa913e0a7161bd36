/*
 * Keeps timed boosts in force and tells listeners as they come and go. AddBooster stamps a boost
 * with the current time, the lookups find it by exact class or by id, and Update drops it once its
 * cool-down has passed. While enabled, BoostersEventsHandler passes both events on to content
 * without the boost itself.
 */
#include "ArcadeIdle/Stats/BoostsManager.h"

namespace Implementations::Arcade
{

void BoostsManager::AddBooster(const std::shared_ptr<const IStatsAttribute>& stat)
{
    // The cast also gives null for an empty pointer. A second boost of a running class is dropped:
    // it neither stacks nor extends the time.
    const auto* temporary = dynamic_cast<const ITemporaryAttribute*>(stat.get());
    if (temporary == nullptr || GetBoost(typeid(*temporary)) != nullptr)
        return;
    const TemproraryBoost boost(stat, temporary->CoolDown());
    _boosts.push_back(boost);
    // The local copy goes out, since a listener that adds a boost may make the vector reallocate.
    OnBoostAdded.Invoke(boost);
}

const TemproraryBoost* BoostsManager::GetBoost(const std::type_info& type) const
{
    for (const TemproraryBoost& boost : _boosts)
    {
        if (const IStatsAttribute& stat = boost.Stat(); typeid(stat) == type)
            return &boost;
    }
    return nullptr;
}

const TemproraryBoost* BoostsManager::GetBoost(std::string_view id) const
{
    const auto found = std::ranges::find(_boosts, id, [](const TemproraryBoost& boost) { return boost.Stat().ID(); });
    return found != _boosts.end() ? &*found : nullptr;
}

void BoostsManager::Update()
{
    // By index and with a copy, because a listener may add a boost.
    for (size_t index = 0; index < _boosts.size();)
    {
        if (!_boosts[index].IsDone())
        {
            ++index;
            continue;
        }
        // The boost is still listed while listeners run, so adding one of the same class from a
        // listener has no effect.
        OnBoostRemoved.Invoke(TemproraryBoost(_boosts[index]));
        _boosts.erase(_boosts.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void BoostersEventsHandler::Describe(Type<BoostersEventsHandler>& type)
{
    type.Field("OnBoosterAdded", &BoostersEventsHandler::OnBoosterAdded)
        .Field("OnBoosterRemoved", &BoostersEventsHandler::OnBoosterRemoved);
}

void BoostersEventsHandler::OnEnable()
{
    _boostsManager->OnBoostAdded.Subscribe(this, [this] { OnBoosterAdded.Invoke(); });
    _boostsManager->OnBoostRemoved.Subscribe(this, [this] { OnBoosterRemoved.Invoke(); });
}

void BoostersEventsHandler::OnDisable()
{
    if (!_boostsManager)
        return;
    _boostsManager->OnBoostAdded.Unsubscribe(this);
    _boostsManager->OnBoostRemoved.Unsubscribe(this);
}

} // namespace Implementations::Arcade
