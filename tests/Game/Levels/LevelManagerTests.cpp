/*
 * Checks how a level is started, won, lost, left and loaded, and what each of these leaves in the
 * save and the analytics. Most tests put a nearly empty room in place of a level and call the
 * services directly, so that the outcome does not hang on aiming. The last two play real levels by
 * throws. Restart stands for closing the game and opening it again, so what is read after it comes
 * from stored data.
 */
#include "Game/Levels/LevelLoader.h"
#include "Game/Systems/GameplayController.h"
#include "Game/Tokens/TokensManager.h"
#include "Game/Units/Enemies/BaseEnemy.h"
#include "Inventory/InventoryManager.h"
#include "Support/LevelPlayer.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* ThreeSentinels = R"(
- {template: Enemies/Sentinel, position: [2, 0, 0]}
- {template: Enemies/Sentinel, position: [3, 0, 0]}
- {template: Enemies/Sentinel, position: [4, 0, 0]}
)";

// Dead enemies keep their place in the list, so the tests count the index up from 0 with each
// kill.
void KillEnemy(const LevelGame& game, size_t index)
{
    game.All<Game::BaseEnemy>().at(index)->GetHealth().ChangeHealth(-99, nullptr);
}

TEST(Referee, CountsEachEnemyOnceAndWinsAtTheLastDeath)
{
    LevelGame game(4, {}, LevelGame::EmptyRoom(4, ThreeSentinels));
    auto& referee = game.Service<Game::GameplayController>();
    // Asking for the list once more must not enter the same three enemies twice.
    referee.UpdateEnemyList();
    EXPECT_EQ(referee.EnemyConfigs().size(), 3);

    std::vector<bool> finishedAtDeath;
    // The state is noted inside the callback: at the third death the level has to be finished
    // already when listeners hear of it.
    referee.OnEnemyDead.Subscribe(&game, [&] { finishedAtDeath.push_back(game.Level().LevelFinished()); });
    game.StartLevel();
    KillEnemy(game, 0);
    KillEnemy(game, 1);
    EXPECT_FLOAT_EQ(referee.Progress(), 2.0f / 3);
    KillEnemy(game, 2);
    EXPECT_THAT(finishedAtDeath, ElementsAre(false, false, true));
    EXPECT_FALSE(game.Service<TokensManager>().CheckToken("arcade_unlocked"));
}

TEST(LevelManager, AWinOfTheLastLevelBeginsAnotherLoopAndIsSavedWithItsTokens)
{
    // The save puts the player at level 20 in loop 1.
    LevelGame game(LevelGame::SaveAtLevel(20, 1), {}, LevelGame::EmptyRoom(20));
    Game::Levels::LevelManager& level = game.Level();
    level.ComplateLevel();
    EXPECT_FALSE(level.LevelFinished()) << "it had not started";

    game.StartLevel();
    // The repeated start, the second completion and the late failure must change nothing, which
    // the single report of each kind below confirms.
    level.StartLevel();
    level.ComplateLevel();
    level.ComplateLevel();
    level.FailLevel();
    // The first loop has 20 levels and later ones only 17, from 4 to 20, so level 20 of the next
    // loop is 20 + 17 = 37. The win raises the loop number at once, but the level number moves to
    // 38 only when the next level loads.
    EXPECT_EQ(level.LevelNumber(), 37);
    EXPECT_EQ(level.ActualLevelLoopNumber(), 2);
    EXPECT_EQ(game.AnalyticsLines("level_start").size(), 1);
    EXPECT_THAT(game.AnalyticsLines("level_finish"), ElementsAre(HasSubstr("\"win\"")));

    game.Restart();
    game.WaitForLevel();
    EXPECT_EQ(game.Level().Config().Number(), 4);
    EXPECT_EQ(game.Level().LevelNumber(), 38);
    EXPECT_TRUE(game.Service<TokensManager>().CheckToken("arcade_unlocked"));
}

TEST(LevelManager, ReportsALevelLeftByClosingTheGameOnce)
{
    LevelGame game(4, {}, LevelGame::EmptyRoom(4));
    game.StartLevel();
    game.Wait(3);
    // The first restart reports the level that was cut off after 3 s. The second has nothing to
    // report, since no level was started in between.
    for (int start = 0; start < 2; ++start)
    {
        game.Restart();
        game.WaitForLevel();
    }
    EXPECT_THAT(game.AnalyticsLines("level_finish"),
                ElementsAre(AllOf(HasSubstr("\"game_closed\""), HasSubstr("\"time\":3"))));
}

TEST(LevelLoaders, ReportAndLoadWhatTheirKindSays)
{
    struct Case
    {
        const char* loader;
        int level;
        // The results expected in the level_finish reports, in order; empty when the loader should
        // report none.
        std::vector<std::string> results;
        External::AdvertMode adverts = External::AdvertMode::Fill;
        bool loads = true;
    };
    const std::vector<Case> cases{
        {"!NextLevelLoader {_delayMilliseconds: 200}", 5, {}},
        {"!NextLevelLoaderInterstitial {_placement: next}", 5, {}},
        {"!NextLevelLoaderRewarded {_placement: skip}", 5, {}},
        {"!NextLevelLoaderRewarded {_placement: skip}", 4, {}, External::AdvertMode::NoFill, false},
        {"!LoadSpecificLevel {_level: Levels/Level 2}", 2, {}},
        {"!ReloadLevelLoader {}", 4, {"restart"}},
        {"!ReloadLevelLoaderInterstitial {_disableAnalytics: true}", 4, {}},
        {"!ReloadAndFinishLevelLoader {_levelResult: lose}", 4, {"restart", "lose", "lose"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.loader);
        DriverSettings settings;
        settings.standIns.adverts = test.adverts;
        // Doubled braces come out of fmt as single ones, so only the last pair takes the loader's
        // text.
        LevelGame game(
            4, settings,
            LevelGame::EmptyRoom(4, fmt::format("- {{name: Way, LevelLoader: {{_loader: {}}}}}", test.loader)));
        // The reference empties when the old scene goes, which is how the test sees that a level
        // was loaded.
        const Ref<Player> hero = game.Hero();
        auto& loader = game.Find("Way").RequireComponent<LevelLoader>();
        // Loading is asked for twice in a row, yet the next-level loaders must land on 5 and not
        // on 6. The reports are counted over both calls.
        loader.LoadLevel();
        loader.LoadLevel();

        // When no advert can be shown, the rewarded loader must stay put, so the hero is expected
        // to remain for the whole 8 s.
        EXPECT_EQ(game.RunUntil([&] { return !hero; }, 8), test.loads);
        game.WaitForLevel();
        EXPECT_EQ(game.Level().Config().Number(), test.level);
        const std::vector<std::string> reports = game.AnalyticsLines("level_finish");
        // The loop below reads both lists by one index, so a difference in size has to end the
        // test here.
        ASSERT_EQ(reports.size(), test.results.size());
        for (size_t index = 0; index < reports.size(); ++index)
            EXPECT_THAT(reports[index], HasSubstr(fmt::format("\"{}\"", test.results[index])));
    }
}

TEST(FirstLevels, ANewPlayerWinsThreeLosesTheFourthAndComesBackToIt)
{
    // With no save the game starts at level 1, and the room with three Sentinels takes the place
    // of level 4 alone.
    LevelGame game(Playthrough::Files{}, {}, LevelGame::EmptyRoom(4, ThreeSentinels));
    for (int number = 1; number <= 3; ++number)
    {
        ASSERT_EQ(game.Level().LevelNumber(), number);
        LevelPlayer player(game);
        ASSERT_TRUE(player.Win()) << player.Diary();
        game.LeaveBy("Claim");
    }
    EXPECT_EQ(game.AnalyticsLines("\"win\"").size(), 3);

    LevelPlayer reckless(game);
    ASSERT_TRUE(reckless.Lose()) << reckless.Diary();
    // A loss must leave time running at its normal speed.
    EXPECT_EQ(Time::Scale(), 1);
    game.LeaveBy("Retry");

    game.Restart();
    game.WaitForLevel();
    EXPECT_EQ(game.Level().LevelNumber(), 4);
    // The coins claimed after the three wins have to survive both the loss and the restart.
    EXPECT_EQ(game.Service<Implementations::Inventory::InventoryManager>().GetItemAmount("coins"), 150);
}

TEST(FirstLevels, EitherSentinelOfTheThirdFallsToABounceFromTheStart)
{
    // Each aim gets a fresh level, so both throws leave from the hero's starting place. The values
    // are offsets as Throw takes them, not points of the room.
    for (const Vector2& aim : {Vector2(8.4f, 4.7f), Vector2(2.8f, 5.5f)})
    {
        LevelGame game(3);
        game.StartLevel();
        game.Throw(aim);
        EXPECT_TRUE(game.RunUntil([&] { return game.Level().Progress() > 0; }, 2)) << aim.x;
    }
}

} // namespace
