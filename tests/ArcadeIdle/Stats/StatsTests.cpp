/*
 * Checks how the hero's stats are upgraded, saved, read back and boosted. Upgrades are stored
 * under player_stats and return when the arena opens again, so a prepared save must be in place
 * before Open. Boosts sit beside them in a manager and multiply the damage until their time is up.
 */
#include "ArcadeIdle/Stats/LevelledStats.h"
#include "Support/IslandArena.h"

#include <gtest/gtest.h>

namespace Implementations::Arcade
{

TEST(IslandStats, AnUpgradeIsSavedAndRefillsHealth)
{
    IslandArena arena;
    arena.Open();
    auto& saves = arena.Service<::Game::SaveSystem::SaveManager>();
    arena.Hero().Stats().UpgradeStat(typeid(DamageStat), 1);
    arena.Hero().Stats().UpgradeStat(typeid(RewardToDropStat), 1);
    // Each stat is kept as JSON text inside JSON, hence the escaped quotes, and the
    // RewardToDropStat upgrade adds no entry.
    EXPECT_EQ(saves.LoadKeyData("player_stats"),
              R"({"statsData":{"MaxHealthAttribute":"{\"level\":0}","DamageAttribute":"{\"level\":1}"}})");

    // The hit makes the refill visible. Asking for 99 levels stops at the last one, GetMaxLevel()
    // - 1, and a level of -1 reads as 0.
    arena.Hero().TakeHit(5, arena.Hero().Body());
    arena.Hero().Stats().UpgradeStat(typeid(MaxHealthStat), 99);
    const MaxHealthStat& stat = *arena.Hero().Stats().GetStat<MaxHealthStat>();
    const float last = stat.GetMaxHealth(stat.GetMaxLevel() - 1);
    EXPECT_EQ(arena.Hero().GetHealth().CurrentHealth(), last);
    EXPECT_EQ(stat.GetMaxHealth(-1), stat.GetMaxHealth(0));

    arena.Open();
    EXPECT_EQ(arena.Hero().GetHealth().MaxHealth(), last);
}

TEST(IslandStats, AMalformedSaveIsLoggedAndLeavesTheStartLevels)
{
    for (const char* text : {"{", "[3]", R"({"statsData":4})", R"({"statsData":{"DamageAttribute":7}})",
                             R"({"statsData":{"Unknown":"{}","DamageAttribute":"{\"level\":\"x\"}"}})"})
    {
        SCOPED_TRACE(text);
        IslandArena arena;
        arena.Root().Resolve<::Game::SaveSystem::SaveManager>().SaveKeyData("player_stats", text);
        arena.Open();
        EXPECT_EQ(arena.Hero().Stats().GetStat<DamageStat>()->Level(), 0);
        EXPECT_TRUE(arena.Logged("malformed"));
    }
}

TEST(IslandStats, ABoostMultipliesUntilItsTimeIsUpAndIsNotExtended)
{
    IslandArena arena;
    arena.Open();
    auto& boosts = arena.Service<BoostsManager>();
    int removed = 0;
    boosts.OnBoostRemoved.Subscribe(&arena, [&] { ++removed; });
    const float plain = arena.Hero().Damage();

    boosts.AddBooster(std::make_shared<DamageStat>());
    // The plain stat added first changes nothing. This one triples the damage for a second; the
    // next comes while it runs and must be without effect, or the damage would still be raised
    // after 1.1 seconds.
    boosts.AddBooster(std::make_shared<DamageMultiplierStat>(2, 1.0f, 1.5f));
    arena.RunSeconds(0.9f);
    boosts.AddBooster(std::make_shared<DamageMultiplierStat>(1, 30.0f, 9.0f));
    EXPECT_EQ(arena.Hero().Damage(), plain * 3);
    EXPECT_EQ(boosts.Multiplier<MovementMultiplierStat>(), 1);

    arena.RunSeconds(0.2f);
    EXPECT_EQ(arena.Hero().Damage(), plain);
    EXPECT_EQ(removed, 1);
}

} // namespace Implementations::Arcade
