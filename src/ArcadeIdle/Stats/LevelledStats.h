/*
 * Holds stats whose value is looked up in a table by level, and which save that level but not the
 * table. The template does the lookup, the loading and the saving; the derived classes add a fixed
 * id and named getters, one for the current level and one for a level of the caller's choice.
 */
#pragma once

#include "ArcadeIdle/Saving/ISaveableJSON.h"
#include "ArcadeIdle/Stats/IStatsAttribute.h"

namespace Implementations::Arcade
{

/// A table of values by level. A level outside the table reads its nearest end.
template <class Value>
class LevelledStat : public Object, public IStatsAttribute, public ISaveableJSON
{
public:
    static void Describe(Type<LevelledStat>& type)
    {
        type.Field("_levelValues", &LevelledStat::_levelValues).Field("_level", &LevelledStat::_level);
    }

    int Level() const override { return _level; }
    // Not clamped: the level may lie past the table and is saved as given, while ValueAt does the
    // limiting.
    void SetLevel(int level) override { _level = level; }

    /// The number of entries, so the last level is one less.
    int GetMaxLevel() const { return static_cast<int>(_levelValues.size()); }

    Value ValueAt(int level) const
    {
        // The empty case must be ruled out first, as clamp needs an upper bound that is not below
        // 0. With the values 10, 20 and 30, level 7 reads 30 and level -1 reads 10.
        return _levelValues.empty() ? Value()
                                    : _levelValues[static_cast<size_t>(std::clamp(level, 0, GetMaxLevel() - 1))];
    }

    void LoadData(std::string_view jsonData) override
    {
        // A record whose level cannot be read leaves the current level as it was, since the
        // assignment comes last.
        LoadRecord(ID(), jsonData, [this](const Json& record) { _level = record["level"].AsInt(); });
    }

    std::string SaveData() const override { return Json::Object({{"level", _level}}).ToText(); }

private:
    std::vector<Value> _levelValues;
    int _level = 0;
};

class MaxHealthStat : public LevelledStat<float>
{
public:
    std::string_view ID() const override { return "MaxHealthAttribute"; }
    float MaxHealth() const { return GetMaxHealth(Level()); }
    float GetMaxHealth(int level) const { return ValueAt(level); }
};

class DamageStat : public LevelledStat<float>
{
public:
    std::string_view ID() const override { return "DamageAttribute"; }
    float Damage() const { return GetDamage(Level()); }
    float GetDamage(int level) const { return ValueAt(level); }
};

/// The coins that a unit drops when it dies.
class RewardToDropStat : public LevelledStat<int>
{
public:
    std::string_view ID() const override { return "RewardToDropStatAttribute"; }
    int RewardAmount() const { return GetRewardAmount(Level()); }
    int GetRewardAmount(int level) const { return ValueAt(level); }
};

} // namespace Implementations::Arcade
