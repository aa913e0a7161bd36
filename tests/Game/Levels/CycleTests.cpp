/*
 * Plays the real levels from start to finish, with a LevelPlayer that aims to win and with random
 * touches. Each of the levels is first won alone, with its drawing cost, analytics and save
 * checked, and then put through random touches. The long tests carry one game through all levels
 * into the second loop, or touch at random for ten minutes.
 */
#include "Support/LevelPlayer.h"

#include <gtest/gtest.h>

namespace
{

/// One level: `unit_tests --gtest_filter='LongCycle*Level8'`.
class EveryLevel : public testing::TestWithParam<int>
{
};

TEST_P(EveryLevel, IsWonByTouches)
{
    const int number = GetParam();
    LevelGame game(number);
    ASSERT_EQ(game.Level().Config().Number(), number);

    // Nothing is decided before the first touch.
    game.Wait(60);
    ASSERT_TRUE(game.Hero().IsAlive());
    ASSERT_EQ(game.Level().Progress(), 0);
    game.ExpectWithinDrawingBudget();

    LevelPlayer player(game);
    // A win may take several attempts, and the diary tells what was tried if none succeeds.
    ASSERT_TRUE(player.Win()) << player.Diary();
    RecordProperty("diary", player.Diary());
    std::cout << fmt::format("Level {}: won in {:.1f} s at attempt {}\n", number, game.Level().PlayTime(),
                             player.Attempts());
    game.Wait(0.2f);
    game.ExpectWithinDrawingBudget();

    const std::vector<std::string> wins = game.AnalyticsLines("\"win\"");
    // Failed attempts before the win must not add to this count.
    ASSERT_EQ(wins.size(), 1);
    EXPECT_NE(wins.front().find(fmt::format("\"Level_{}\"", number)), std::string::npos);
    // The save must already name the next level. The closing comma keeps 2 from matching 20.
    const std::string saved = fmt::format("\"CurrentLevelNumber\":{},", game.Level().Config().NextLevel()->Number());
    EXPECT_NE(game.Data().Read("SaveData.dat").find(saved), std::string::npos);
}

TEST_P(EveryLevel, SurvivesRandomTouches)
{
    LevelGame game(GetParam());
    game.StartLevel();
    TouchAtRandom(game, 30, GetParam());
}

// The end of the range is left out, so levels 1 to 20 run. The names let a filter pick one of
// them.
INSTANTIATE_TEST_SUITE_P(LongCycle, EveryLevel, testing::Range(1, 21),
                         [](const auto& level) { return fmt::format("Level{}", level.param); });

TEST(LongJourney, FromAFirstStartIntoTheSecondLoop)
{
    // An empty set of files means there is no save, so the game begins at level 1.
    LevelGame game(Playthrough::Files{});
    for (int number = 1; number <= 20; ++number)
    {
        ASSERT_TRUE(game.Sees(fmt::format("Level {}", number)));
        LevelPlayer player(game);
        ASSERT_TRUE(player.Win()) << "level " << number << "\n" << player.Diary();
        game.GoOn();
    }
    // After level 20 the loop returns to level 4 and leaves out the first three, while the number
    // shown to the player counts on to 21.
    EXPECT_EQ(game.Level().Config().Number(), 4);
    EXPECT_TRUE(game.Sees("Level 21"));
}

TEST(LongRandomTouches, TenMinutesFromAFirstStartBreakNothing)
{
    LevelGame game(Playthrough::Files{});
    TouchAtRandom(game, 600, 1);
    // Slow motion must not be left on, wherever the touches stopped.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(game.AnalyticsLines("\"win\"").size(), 1) << "the touches never got anywhere";
}

// With nothing to win or die of, all the time goes into throwing and teleporting among awkward stones.
TEST(LongRandomTouches, HeroAndBladeStayInsideAClutteredRoom)
{
    LevelGame game(4, {}, LevelGame::EmptyRoom(4, R"(
- {template: Ruins/Ledge, position: [3, 1.2, 0], scale: [4, 0.4, 2]}
- {template: Ruins/Ledge, position: [-2, 13.8, 0], scale: [6, 0.4, 2]}
- {template: Ruins/Ledge, position: [0, 7, 0], scale: [4, 0.5, 2], rotation: [0, 0, 30]}
- {template: Ruins/Pillar, position: [-4.2, 6, 0], scale: [0.4, 5, 2]}
)"));
    game.StartLevel();
    TouchAtRandom(game, 600, 2);
    // Without this, a hero who never moved would pass as well.
    EXPECT_GT(game.TimesHeard("teleport"), 100);
}

} // namespace
