/*
 * Tests what the island gives for a watched advert: the coins of a chest and three timed boosts.
 * The chest tests follow its coins to the purse and its entry to the save, through departures,
 * restarts and an advert cut short. The boost test runs one measuring function twice, with the
 * boost and after it, and compares the ratio.
 */
#include "ArcadeIdle/Advertisements/RewardedItemsBonus.h"
#include "ArcadeIdle/Combat/DestroyableObject.h"
#include "ArcadeIdle/Items/CollectableItem.h"
#include "ArcadeIdle/UI/BoosterViews.h"
#include "Support/IslandGame.h"

#include <gtest/gtest.h>

using namespace Implementations::Arcade;

namespace
{

constexpr const char* Collected = R"({"collected":true})";

/// A chest of 25 coins near the hero's start.
class ChestGame : public IslandGame
{
public:
    explicit ChestGame(const IslandSave& save = {}, DriverSettings settings = {})
        : IslandGame(save, WithObjects(R"(
- name: Hoard
  template: Island/Props/Chest
  position: [-2.8, 0, -8.4]
  set: {RewardedItemsBonus: {_id: hoard, _reward: {_amount: 25}, _itemsAmount: 10}}
)"),
                     std::move(settings))
    {
    }

    bool HasChest() const { return Find("Hoard").IsActiveSelf(); }

    void AskToOpen()
    {
        ASSERT_TRUE(WalkTo(Find("Hoard").GetTransform().Position(), 1.4f));
        Until("+25");
        Wait(0.5f);
        Click("Open");
    }
};

TEST(IslandChest, PaysInFullAndOnceHoweverSoonThePlayerGoes)
{
    // Each way ends in a fresh visit, so the 25 coins must come from what was saved and not from
    // the old scene.
    const std::pair<const char*, void (*)(ChestGame&)> ways[] = {
        {"stays", [](ChestGame& game) { game.Wait(5), game.RestartOnIsland(); }},
        {"closes the game", [](ChestGame& game) { game.RestartOnIsland(); }},
        {"leaves the island", [](ChestGame& game) { game.Click("Exit"), game.Enter(); }},
    };
    for (const auto& [name, go] : ways)
    {
        SCOPED_TRACE(name);
        ChestGame game;
        game.AskToOpen();
        ASSERT_TRUE(game.RunUntil([&] { return !game.HasChest() && game.CanClick("Exit"); }));
        EXPECT_FALSE(game.Sees("+25"));
        // Some coins are still on their way here, so leaving at this moment tests that the rest
        // are paid.
        EXPECT_LT(game.Coins(), 25);

        go(game);
        game.Wait(3);
        EXPECT_EQ(game.Coins(), 25);
        EXPECT_EQ(game.Stored("hoard"), Collected);
        EXPECT_FALSE(game.HasChest());
    }
}

TEST(IslandChest, IsNotStoredAsTakenBeforeItsCoinsHaveArrived)
{
    ChestGame game;
    game.AskToOpen();
    ASSERT_TRUE(game.RunUntil([&] { return !game.HasChest(); }));
    game.Wait(0.3f);
    EXPECT_EQ(game.All<CollectableItem>().size(), 13);
    EXPECT_EQ(game.Stored("hoard"), "");

    ASSERT_TRUE(game.RunUntil([&] { return game.Coins() == 25; }, 3));
    // The entry follows the coins: the purse reaches 25 first, and the check after it shows that
    // storing pays nothing more.
    ASSERT_TRUE(game.RunUntil([&] { return game.Stored("hoard") == Collected; }, 4));
    EXPECT_EQ(game.Coins(), 25);
}

TEST(IslandChest, AMalformedEntryIsLoggedAndAnAdvertCutShortGivesNothing)
{
    DriverSettings settings;
    settings.standIns.adverts = External::AdvertMode::Manual;
    // The entry breaks off before its value. It must count as not collected, or the chest could
    // not be opened below.
    ChestGame game({.keys = {{"hoard", "{\"collected\":"}}}, settings);
    EXPECT_TRUE(game.Logged("malformed"));
    const auto cutShort = [&]
    {
        ASSERT_TRUE(game.RunUntil([&] { return game.CanClick("Close"); }));
        game.Click("Close");
        game.Wait(1);
    };

    game.AskToOpen();
    cutShort();
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_TRUE(game.CanClick("Open"));

    game.Click("SpeedBoost");
    cutShort();
    EXPECT_TRUE(game.All<UI::BoosterCoolDownView>().empty());
}

// Returns the distance covered in half a second, not a speed per second, which is enough because
// only ratios are compared. The first 0.4 seconds let the hero get up to speed, and both walks
// bring him back to the same spot for the next run.
float RunningSpeed(IslandGame& game)
{
    game.WalkTo({0, 0, -8});
    game.Press({0.5f, 0.7f});
    game.Drag({0.5f, 0.5f});
    game.Wait(0.4f);
    const Vector3 start = game.HeroPosition();
    game.Wait(0.5f);
    const float distance = glm::distance(start, game.HeroPosition());
    game.Release();
    game.WalkTo({0, 0, -8});
    return distance;
}

// Taps once and returns the health the dummy lost, read just before the blow and a second after.
float DamageOfABlow(IslandGame& game)
{
    const Health& health = game.Find("Dummy").RequireComponent<Health>();
    game.WalkTo({-4, 0, -4});
    game.Wait(0.6f);
    const float before = health.CurrentHealth();
    game.Tap({0.5f, 0.7f});
    game.Wait(1);
    return before - health.CurrentHealth();
}

/// Breaks the beach's next crate.
float CoinsOfACrate(IslandGame& game)
{
    // Each call uses up a crate, so a test needs one whole crate per call.
    const int before = game.Coins();
    const auto crates = game.Find("Beach").GetComponentsInChildren<DestroyableObject>();
    const auto whole = std::ranges::find_if(crates, &DestroyableObject::CanBeFought);
    // The first half guards the second, since the end iterator must not be dereferenced.
    EXPECT_TRUE(whole != crates.end() && game.Defeat(**whole));
    game.Gather();
    game.WalkTo({0, 0, -8});
    return static_cast<float>(game.Coins() - before);
}

TEST(LongIslandBoosts, EachWorksShowsItsTimerAndEnds)
{
    struct Boost
    {
        const char* button;
        float (*measure)(IslandGame&);
        float factor;
    };
    for (const Boost& boost : {Boost{"SpeedBoost", RunningSpeed, 1.5f}, Boost{"DamageBoost", DamageOfABlow, 2},
                               Boost{"CoinBoost", CoinsOfACrate, 2}})
    {
        SCOPED_TRACE(boost.button);
        IslandGame game({});
        const auto timers = [&] { return game.All<UI::BoosterCoolDownView>(); };
        game.Click(boost.button);
        ASSERT_TRUE(game.RunUntil([&] { return timers().size() == 1 && game.CanClick(boost.button); }));
        const float boosted = boost.measure(game);

        game.Click(boost.button);
        game.Wait(20);
        EXPECT_EQ(game.AnalyticsLines("video_ads_started").size(), 1) << "no advert for a boost in force";
        ASSERT_EQ(timers().size(), 1);
        const float left = timers()[0]->GetGameObject().FindDescendant("Fill")->RequireComponent<Image>().FillAmount();
        EXPECT_NEAR(left, 0.55f, 0.15f);

        ASSERT_TRUE(game.RunUntil([&] { return timers().empty(); }, 45));
        EXPECT_TRUE(game.Logged(" removed."));
        // The boost is over by now, so this second measurement is the plain one: a SpeedBoost run
        // must be 1.45 to 1.55 times as long.
        EXPECT_NEAR(boosted / boost.measure(game), boost.factor, 0.05f);
    }
}

} // namespace
