/*
 * Defines stats that multiply something while a boost is in force. MultiplierStat holds the
 * values, and the derived classes differ just in class and id, which is what BoostsManager tells
 * boosts apart by: one of each class can run at a time, and a lookup can also go by id.
 */
#pragma once

#include "ArcadeIdle/Stats/IStatsAttribute.h"

namespace Implementations::Arcade
{

/// What a boost multiplies by, and for how long.
class MultiplierStat : public Object, public IStatsAttribute, public ITemporaryAttribute
{
public:
    static void Describe(Type<MultiplierStat>& type)
    {
        type.Field("_level", &MultiplierStat::_level)
            .Field("_coolDown", &MultiplierStat::_coolDown)
            .Field("_multiplier", &MultiplierStat::_multiplier);
    }

    MultiplierStat() = default;
    MultiplierStat(int level, float coolDown, float multiplier)
        : _level(level), _coolDown(coolDown), _multiplier(multiplier)
    {
    }

    int Level() const override { return _level; }
    void SetLevel(int level) override { _level = level; }
    float CoolDown() const override { return _coolDown; }
    // Scales with the level: 1.5 at level 2 gives 3. Level 0 gives 0, not the neutral 1 that
    // BoostsManager reports when no boost runs.
    float Multiplier() const { return _multiplier * static_cast<float>(_level); }

    /// Stats of one class are equal, whatever their values.
    bool operator==(const MultiplierStat& other) const { return typeid(*this) == typeid(other); }

private:
    int _level = 0;
    // With 0 a boost is done at once, as IsDone compares with <=.
    float _coolDown = 0; // seconds
    float _multiplier = 0;
};

class CoinDropMultiplierStat : public MultiplierStat
{
public:
    using MultiplierStat::MultiplierStat;
    std::string_view ID() const override { return "CoinDropMultiplier"; }
};

class DamageMultiplierStat : public MultiplierStat
{
public:
    using MultiplierStat::MultiplierStat;
    std::string_view ID() const override { return "DamageMultiplier"; }
};

class MovementMultiplierStat : public MultiplierStat
{
public:
    using MultiplierStat::MultiplierStat;
    std::string_view ID() const override { return "MovementMultiplier"; }
};

} // namespace Implementations::Arcade
