/*
 * Describes a unit's stats and lists them. The check asks for a health and a damage stat, on which
 * callers such as PlayerBehaviour::Damage rely when they use GetStat's result directly.
 */
#include "ArcadeIdle/Units/UnitData.h"

#include "ArcadeIdle/Stats/LevelledStats.h"

namespace Implementations::Arcade
{

void UnitData::Describe(Type<UnitData>& type)
{
    type.Field("_stats", &UnitData::_stats, Required)
        .Field("_parameters", &UnitData::_parameters)
        .Check([](const UnitData& data)
               { return data.GetStat<MaxHealthStat>() != nullptr && data.GetStat<DamageStat>() != nullptr; },
               "a unit needs a MaxHealthStat and a DamageStat");
}

std::vector<IStatsAttribute*> UnitData::Stats() const
{
    std::vector<IStatsAttribute*> stats;
    for (const std::unique_ptr<IStatsAttribute>& stat : _stats)
    {
        // Empty entries are left out. The pointers remain owned by _stats.
        if (stat)
            stats.push_back(stat.get());
    }
    return stats;
}

} // namespace Implementations::Arcade
