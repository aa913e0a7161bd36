/*
 * Checks the attack hint and where the island's camera looks. The camera tests project a world
 * point to the screen and ask whether it lies near the middle, so their fixed waits must end while
 * the camera rests on its subject. Restarts show what is remembered between visits.
 */
#include "ArcadeIdle/Units/Enemies/CommonEnemyBehaviour.h"
#include "ArcadeIdle/WorldDiscovering/ComplexDiscoverable.h"
#include "Support/IslandGame.h"

#include <gtest/gtest.h>

using namespace Implementations::Arcade;

namespace
{

bool IsCentred(const IslandGame& game, Vector3 point)
{
    return glm::distance(game.ScreenPoint(point), Vector2(0.5f, 0.55f)) < 0.12f;
}

TEST(AttackHint, ShowsForTheFirstEnemyButNoPropAndNeverAgain)
{
    constexpr const char* Hint = "Tap to attack";
    const Vector3 nearTheCamp{-0.5f, 0, 5.5f};

    IslandGame game({});
    // The first target is a prop, so the hint must stay away.
    ASSERT_TRUE(game.RunUntil([&] { return game.Hero().TargetExtist(); }));
    EXPECT_FALSE(game.Sees(Hint));

    ASSERT_TRUE(game.WalkTo(nearTheCamp));
    game.Until(Hint);
    for (const auto* scout : game.Find("Beach").GetComponentsInChildren<CommonEnemyBehaviour>())
        ASSERT_TRUE(game.Defeat(*scout));
    EXPECT_FALSE(game.Sees(Hint));

    game.RestartOnIsland();
    ASSERT_TRUE(game.WalkTo(nearTheCamp));
    EXPECT_FALSE(game.RunUntil([&] { return game.Sees(Hint); }, 2));
}

TEST(IslandCamera, ShowsTheQuestsTargetOnceForTwoPressesAndComesBack)
{
    IslandGame game({});
    const Vector3 crate = game.Find("FirstCrate").GetTransform().Position();
    ASSERT_FALSE(IsCentred(game, crate));
    game.Click("Show");
    game.Wait(1.4f);
    EXPECT_TRUE(IsCentred(game, crate));
    // This press falls while the crate is shown and must not show it again.
    game.Click("Show");
    game.Wait(1.4f);
    EXPECT_TRUE(IsCentred(game, game.HeroPosition()));
}

TEST(IslandCamera, WatchesANewRegionRiseWhichOnLaterVisitsJustStandsThere)
{
    IslandGame game({.coins = 100});
    // Looks the part up anew each time, since the land moves while it rises.
    const auto part = [&](std::string_view name)
    { return game.Find("Meadow").FindDescendant(name)->GetTransform().Position(); };
    const float height = game.Find("Meadow").GetTransform().Position().y;

    ASSERT_TRUE(game.WalkTo(part("Toll")));
    ASSERT_TRUE(game.RunUntil([&] { return part("Land").y < height - 1; }));
    game.Wait(1.4f);
    EXPECT_TRUE(IsCentred(game, part("Vista")));
    EXPECT_NEAR(part("Land").y, height, 0.001f);
    game.Wait(1.5f);
    EXPECT_TRUE(IsCentred(game, game.HeroPosition()));

    game.Restart();
    ASSERT_TRUE(game.RunUntil([&] { return game.CanClick("Island"); }));
    game.Wait(1);
    game.Click("Island");
    // Waits only until the island exists, so the two seconds of watching begin before a rise could
    // be missed.
    ASSERT_TRUE(game.RunUntil([&] { return !game.All<ComplexDiscoverable>().empty(); }));
    EXPECT_FALSE(game.RunUntil([&] { return part("Land").y < height - 0.001f; }, 2));
    EXPECT_TRUE(game.Find("Meadow").FindDescendant("Life")->IsActiveSelf());
    EXPECT_TRUE(IsCentred(game, game.HeroPosition()));
}

} // namespace
