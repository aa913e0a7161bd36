#pragma once

#include "ArcadeIdle/Stats/TemporaryStats.h"

namespace Implementations::Arcade
{

/// A temporary stat that is in force. A copy tells the same time.
class TemproraryBoost
{
public:
    TemproraryBoost(std::shared_ptr<const IStatsAttribute> stat, float coolDown)
        : _stat(std::move(stat)), _coolDown(coolDown), _startTime(Time::Now())
    {
    }

    const IStatsAttribute& Stat() const { return *_stat; }
    float CoolDown() const { return _coolDown; }
    double StartTime() const { return _startTime; }
    float TimePassed() const { return static_cast<float>(Time::Now() - _startTime); }
    bool IsDone() const { return _coolDown <= TimePassed(); }

private:
    std::shared_ptr<const IStatsAttribute> _stat;
    float _coolDown;
    double _startTime;
};

/// The boosts in force, one of each class at most. They end with the scene.
class BoostsManager : public Component
{
public:
    /// Does nothing for a stat that is not temporary, or whose class is in force already.
    void AddBooster(const std::shared_ptr<const IStatsAttribute>& stat);

    /// Null when there is none; good until the boosts next change.
    const TemproraryBoost* GetBoost(const std::type_info& type) const;
    const TemproraryBoost* GetBoost(std::string_view id) const;

    /// That of the boost in force, or 1.
    template <std::derived_from<MultiplierStat> Stat>
    float Multiplier() const
    {
        const TemproraryBoost* boost = GetBoost(typeid(Stat));
        return boost != nullptr ? static_cast<const Stat&>(boost->Stat()).Multiplier() : 1;
    }

    Event<const TemproraryBoost&> OnBoostAdded;
    /// Raised just before the boost goes.
    Event<const TemproraryBoost&> OnBoostRemoved;

private:
    void Update() override;

    std::vector<TemproraryBoost> _boosts;
};

/// Lets content react to boosts.
class BoostersEventsHandler : public Component
{
public:
    static void Describe(Type<BoostersEventsHandler>& type);
    void Construct(BoostsManager& boostsManager) { _boostsManager = boostsManager; }

    ActionList<> OnBoosterAdded;
    ActionList<> OnBoosterRemoved;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<BoostsManager> _boostsManager;
};

} // namespace Implementations::Arcade
