#include "Game/Systems/GameplayController.h"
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
    if (game.Service<Game::GameplayController>().EnemyConfigs().empty())
        GTEST_SKIP() << "The level has no enemies yet";

    // Nothing is decided before the first touch.
    game.Wait(15);
    ASSERT_TRUE(game.Hero().IsAlive());
    ASSERT_EQ(game.Level().Progress(), 0);
    game.ExpectWithinDrawingBudget();

    LevelPlayer player(game);
    ASSERT_TRUE(player.Win()) << player.Diary();
    RecordProperty("diary", player.Diary());
    std::cout << fmt::format("Level {}: won in {:.1f} s at attempt {}\n", number, game.Level().PlayTime(), player.Attempts());
    game.Wait(0.2f);
    game.ExpectWithinDrawingBudget();

    const std::vector<std::string> wins = game.AnalyticsLines("\"win\"");
    ASSERT_EQ(wins.size(), 1);
    EXPECT_NE(wins.front().find(fmt::format("\"Level {}\"", number)), std::string::npos);
    const std::string saved = fmt::format("\"CurrentLevelNumber\":{},", game.Level().Config().NextLevel()->Number());
    EXPECT_NE(game.Data().Read("SaveData.dat").find(saved), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(LongCycle, EveryLevel, testing::Range(1, 21),
                         [](const auto& level) { return fmt::format("Level{}", level.param); });

} // namespace
