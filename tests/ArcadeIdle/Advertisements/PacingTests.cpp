/*
 * Plays the island with its advert pacing rewritten and counts the interstitials that start. The
 * pacing text is put into the shipped systems template before the game is built, so the rest of
 * that template stays as shipped. Adverts are counted from the analytics lines of the whole game,
 * so each expectation is a running total.
 */
#include "ArcadeIdle/WorldDiscovering/ComplexDiscoverable.h"
#include "Support/IslandGame.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

using namespace Implementations::Arcade;

namespace
{

/// The island with the advert controller's fields replaced.
class PacedIsland : public IslandGame
{
public:
    PacedIsland(const IslandSave& save, const std::string& pacing) : IslandGame(save, WithPacing(pacing)) {}

    size_t Interstitials() const
    {
        const auto isStart = [](const std::string& line) { return line.find("ads_started") != std::string::npos; };
        return static_cast<size_t>(std::ranges::count_if(AnalyticsLines("arcade_gameplay"), isStart));
    }

    /// Pays a region's toll, and waits out the land's rise and any advert.
    void Buy(std::string_view name)
    {
        const GameObject& region = Find(name);
        // A failed ASSERT returns from this method only, and the calling test carries on.
        ASSERT_TRUE(WalkTo(region.FindDescendant("Toll")->GetTransform().Position())) << name;
        ASSERT_TRUE(RunUntil([&] { return region.RequireComponent<ComplexDiscoverable>().Discovered(); })) << name;
        Wait(6);
    }

private:
    // Static, since it runs before the base class exists. The dot matches no line break, so the
    // pattern replaces one line and needs the controller's fields to stand on it.
    static Files WithPacing(const std::string& pacing)
    {
        const std::string file = "templates/Island/Systems.yaml";
        std::ostringstream systems;
        systems << std::ifstream(ShippedContentFolder() + "/" + file).rdbuf();
        return {{file, std::regex_replace(systems.str(), std::regex("AdsController: .*"), "AdsController: " + pacing)}};
    }
};

constexpr const char* ShortTimer = "{_adsFirstDelay: 0, _discoversRequired: 1, _adsSecondDelay: 12}";

// The first case gets its advert after Meadow and none after Grove, so the total stays 1. The
// second asks for three discoveries but makes two. The third owns no-ads, which also leaves the
// progress lines out.
TEST(IslandAdverts, OnlyEarlyDiscoveriesBringOneAndEveryOneIsReported)
{
    struct Case
    {
        const char* pacing;
        bool ownsNoAds;
        size_t adverts;
    };
    for (const Case& test : {Case{"{_adsFirstDelay: 2, _discoversRequired: 2, _adsSecondDelay: 999}", false, 1},
                             Case{"{_adsFirstDelay: 999, _discoversRequired: 3, _adsSecondDelay: 1}", false, 0},
                             Case{"{_adsFirstDelay: 2, _discoversRequired: 2, _adsSecondDelay: 1}", true, 0}})
    {
        SCOPED_TRACE(test.pacing);
        PacedIsland game({.coins = 5000, .ownsNoAds = test.ownsNoAds}, test.pacing);
        game.Buy("Meadow");
        EXPECT_EQ(game.Interstitials(), test.adverts);
        game.Buy("Grove");
        EXPECT_EQ(game.Interstitials(), test.adverts);
        EXPECT_EQ(game.AnalyticsLines("arcade_progress").size(), test.ownsNoAds ? 0 : 2);
        EXPECT_EQ(game.TimesHeard("land-rise"), 2);
    }
}

TEST(IslandAdverts, ARestoredDiscoveryIsSilentButStartsTheTimerWhichWaitsForAStillFinger)
{
    PacedIsland game({.tokens = {"region_meadow"}}, ShortTimer);
    game.Wait(8);
    EXPECT_EQ(game.Interstitials(), 0);
    EXPECT_TRUE(game.AnalyticsLines("arcade_progress").empty());
    EXPECT_EQ(game.TimesHeard("land-rise"), 0);

    game.Press({0.5f, 0.6f});
    game.Drag({0.5f, 0.75f});
    // With the 8 seconds before, 16 have gone by, more than the 12 of the timer, so only the
    // finger holds the advert back.
    game.Wait(8);
    EXPECT_EQ(game.Interstitials(), 0);
    game.Release();
    game.Wait(1);
    EXPECT_EQ(game.Interstitials(), 1);

    // One advert restarts the wait: ten seconds after the release the second is not yet due.
    game.Wait(9);
    EXPECT_EQ(game.Interstitials(), 1);
    EXPECT_TRUE(game.RunUntil([&] { return game.Interstitials() == 2; }));
}

TEST(IslandAdverts, TheTimerWaitsForTheEndOfAFight)
{
    PacedIsland game({.tokens = {"region_meadow"}}, ShortTimer);
    ASSERT_TRUE(game.WalkTo({-1, 0, 5}));
    game.Wait(11);
    // A fallen hero would make the zero below say nothing about fights.
    ASSERT_TRUE(game.Hero().CanBeFought());
    EXPECT_EQ(game.Interstitials(), 0);

    ASSERT_TRUE(game.WalkTo({-1, 0, -9.2f})); // out of reach of the crate, which counts as a target
    EXPECT_TRUE(game.RunUntil([&] { return game.Interstitials() == 1; }, 3));
}

} // namespace
