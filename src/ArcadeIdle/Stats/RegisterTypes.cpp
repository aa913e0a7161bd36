/*
 * Adds the boost components, the concrete stats and the stat descriptions to the type registry.
 * The shared bases LevelledStat and MultiplierStat are not added themselves, so a new stat class
 * takes its own line here.
 */
#include "ArcadeIdle/Stats/BoostsManager.h"
#include "ArcadeIdle/Stats/LevelledStats.h"
#include "ArcadeIdle/Stats/StatsConfig.h"
#include "Engine/Content/TypeRegistry.h"

void RegisterArcadeStatsTypes(TypeRegistry& types)
{
    using namespace Implementations::Arcade;
    types.Add<BoostersEventsHandler>();
    types.Add<BoostsManager>();
    types.Add<CoinDropMultiplierStat>();
    types.Add<DamageMultiplierStat>();
    types.Add<DamageStat>();
    types.Add<MaxHealthStat>();
    types.Add<MovementMultiplierStat>();
    types.Add<RewardToDropStat>();
    types.Add<StatData>();
    types.Add<StatsConfig>();
    types.Add<StatsConfigInstaller>();
}
