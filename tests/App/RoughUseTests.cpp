/*
 * Lets a seeded monkey loose on randomly drawn saves and settings and fails where it finds no way
 * on, then plays a game whose data folder refuses writes. One generator, seeded by the test's
 * parameter, feeds the save, the settings and the choice of a first start in a fixed sequence, so
 * an added or moved draw changes what a seed plays. The rounds then repeat play, a search for a
 * way on and a step back to the menus.
 */
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Preferences.h"
#include "SaveSystem/SaveData.h"
#include "Support/EmptyLevels.h"
#include "Support/IgnoredLeaks.h"
#include "Support/LevelPlayer.h"
#include "Support/Monkey.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <sstream>

namespace
{

using External::AdvertMode;

/// A player somewhere in the game, with or without money, and with some of the island open.
Playthrough::Files SaveFor(RandomGenerator& random)
{
    const int level = random.Range(1, 21);
    Game::SaveSystem::SaveData save;
    save.levelsData.push_back({"Common", level, level > 3 ? random.Range(0, 3) : 0, level - 1});
    if (level > 5)
    {
        save.aviableTokens = {"arcade_unlocked", "quest_crate",    "quest_beach_sentinels", "region_meadow",
                              "quest_meadow",    "quest_damage",   "quest_coins",           "region_grove",
                              "quest_grove",     "quest_health",   "region_ruins",          "quest_ruins",
                              "region_islet",    "quest_islet",    "region_crags",          "quest_crags",
                              "quest_brutes",    "region_sanctum", "quest_sanctum",         "quest_guardian"};
        // Cuts the list to its first 1 to 20 entries, so their order matters: a drawn 3 keeps
        // four, up to region_meadow, and arcade_unlocked is always kept.
        save.aviableTokens.resize(random.Range(0, static_cast<int>(save.aviableTokens.size())) + 1);
    }
    // Range leaves out its upper bound, so 5 keeps the index inside the array. INT_MAX - 20 leaves
    // room for only 20 more before an int overflows.
    const int money = std::array{0, 300, 50'000, 50'000, INT_MAX - 20}[random.Range(0, 5)];
    return {{"SaveData.dat", save.ToJson()}, LevelGame::InventoryFile({{"coins", money}, {"gems", money}})};
}

/// The seed decides the save, the stand-ins, the screen and every touch.
void LetMonkeyPlay(int seed, int rounds, float secondsPerRound)
{
    constexpr std::array Adverts{AdvertMode::Manual, AdvertMode::Fill,   AdvertMode::Manual,
                                 AdvertMode::Fail,   AdvertMode::NoFill, AdvertMode::Silent};
    RandomGenerator random(seed);
    // Seeds six apart share an advert mode: 9 % 6 = 3 gives Fail, while 11 gives Silent, 18 Manual
    // and 19 Fill.
    DriverSettings settings = WithStandIns(Adverts[seed % Adverts.size()]);
    settings.seed = seed;
    settings.debugPanel = random.Range(0, 8) == 0;
    if (random.Range(0, 4) == 0)
        settings.standIns.consent = External::ConsentMode::Decline;
    if (random.Range(0, 4) == 0)
        settings.size = {450, 1000};

    LevelGame game(SaveFor(random), settings);
    Monkey monkey(game, seed);
    if (random.Range(0, 5) == 0)
    {
        // It meets the consent dialog of a first start.
        game.Settings().standIns.consent = External::ConsentMode::Ask;
        // The game has already started once here, so its preferences are emptied and a restart
        // follows for the new consent mode to be met.
        game.Data().Write(Preferences::FileName, "{}");
        monkey.Restart();
    }
    // A failure does not leave the function, so the loop itself asks for one and plays no further
    // rounds after it.
    for (int round = 0; round < rounds && !testing::Test::HasFailure(); ++round)
    {
        monkey.Play(secondsPerRound);
        if (!monkey.FindWayOn())
        {
            const IgnoredLeaks ignored;
            const std::string shot = fmt::format("{}no-way-on-{}.png", testing::TempDir(), seed);
            game.Shot(shot);
            ADD_FAILURE() << "no way on after round " << round << ": see " << shot;
        }
        // The menus show only before a level.
        if (game.CanClick("Restart"))
            game.Click("Restart");
        game.Wait(0.5f);
        if (round % 2 == 0 && game.CanClick("Island"))
            game.Click("Island");
    }

    testing::Test::RecordProperty("seconds", RoundToInt(monkey.SecondsPlayed()));
    testing::Test::RecordProperty("secondsOnIsland", RoundToInt(monkey.SecondsOnIsland()));
    testing::Test::RecordProperty("bossEvents", static_cast<int>(game.AnalyticsLines("\"boss\"").size()));
    std::string presses;
    for (const auto& [path, count] : monkey.Presses())
        presses += fmt::format("{} {};", path, count);
    testing::Test::RecordProperty("presses", presses);
}

/// MONKEY_SEEDS="100 400" asks for others.
auto LongSeeds()
{
    int first = 10;
    int end = 16;
    // The end is not included: "100 400" plays 100 to 399. Without the variable the seeds are 10
    // to 15, which meet each of the six advert entries once.
    if (const char* range = std::getenv("MONKEY_SEEDS"))
        std::istringstream(range) >> first >> end;
    return testing::Range(first, end);
}

using ShortMonkey = testing::TestWithParam<int>;
using LongMonkey = testing::TestWithParam<int>;

TEST_P(ShortMonkey, BreaksNothingAndLeavesAWayOn)
{
    LetMonkeyPlay(GetParam(), 4, 50);
}

TEST_P(LongMonkey, BreaksNothingAndLeavesAWayOn)
{
    LetMonkeyPlay(GetParam(), 5, 60);
}

// Four kinds of advert service, and between them both modes and most windows.
INSTANTIATE_TEST_SUITE_P(, ShortMonkey, testing::Values(9, 11, 18, 19), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, LongMonkey, LongSeeds(), testing::PrintToStringParamName());

// Writes fail from before the win until after the checks on the file, so the progress must live on
// in memory while the old record stays as it was. Coins above zero keep the last comparison from
// passing on an empty purse.
TEST(UnwritableDataFolder, TheGamePlaysOnAndSavesOnceItCan)
{
    LevelGame game(1);
    const std::string record = game.Data().Read("SaveData.dat");
    GetSystem<DataFolder>().FailWhen([] { return true; });

    ASSERT_TRUE(LevelPlayer(game).Win());
    game.GoOn();
    const int coins = game.Owned("coins");
    EXPECT_GT(coins, 0);
    EXPECT_TRUE(game.Sees("Level 2"));
    EXPECT_TRUE(game.Logged("Failed to write to " + game.Data().Path()));
    EXPECT_EQ(game.Data().Read("SaveData.dat"), record);

    GetSystem<DataFolder>().FailWhen(nullptr);
    game.StartLevel();
    game.ComeBack();
    EXPECT_TRUE(game.Sees("Level 2"));
    EXPECT_EQ(game.Owned("coins"), coins);
}

} // namespace
