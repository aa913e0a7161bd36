#include "Game/Units/Bosses/Kelmor/KelmorBossBehaviour.h"
#include "Game/Units/Bosses/Snake/SnakeBehaviour.h"
#include "Game/Units/Bosses/Zarvok/ZarvokSphere.h"
#include "SaveSystem/SaveData.h"
#include "Support/LevelPlayer.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

struct BossCase
{
    std::string name;
    int level;
    std::vector<std::string> cycle; ///< Its states, without their common beginning and the ending "State".
};

void PrintTo(const BossCase& boss, std::ostream* out)
{
    *out << boss.name;
}

class EveryBoss : public testing::TestWithParam<BossCase>
{
protected:
    /// Starts the level and steps out from any cover.
    void ComeForward()
    {
        game.StartLevel();
        const auto isSeen = [this] { return game.First<Game::BaseEnemy>().GetPlayerDetector().IsSeePlayer(); };
        if (GetParam().name != "Kelmor" && GetParam().name != "Brennix")
            return;
        game.Throw({1, GetParam().name == "Kelmor" ? 1.7f : 0.0f});
        game.Wait(GetParam().name == "Kelmor" ? 0.25f : 0.1f);
        game.Tap(LevelGame::Thumb);
        EXPECT_TRUE(game.RunUntil(isSeen));
    }

    bool Reach(const std::string& state)
    {
        return game.RunUntil(
            [&] { return game.First<Game::BaseEnemy>().CurrentStateName().ends_with(state + "State"); }, 15);
    }

    LevelGame game{GetParam().level};
};

// A boss whose animator lacked an event would stay in one state for ever.
TEST_P(EveryBoss, RunsTwoWholeCyclesAndLeavesNothingBehindInAnyState)
{
    const auto looseObjects = [] { return GetSystem<SceneManager>().ActiveScene().Root().Children().size(); };
    const size_t atFirst = looseObjects();
    ComeForward();
    game.Hero().ToggleImmortal(true);
    for (int round = 0; round < 2; ++round)
    {
        for (const std::string& state : GetParam().cycle)
            ASSERT_TRUE(Reach(state)) << state;
    }

    for (const std::string& state : GetParam().cycle)
    {
        ASSERT_TRUE(Reach(state));
        game.Wait(0.3f);
        game.Click("Restart");
        game.WaitForLevel();
        EXPECT_TRUE(game.All<Game::ProjectileBehaviour>(Inactive::Include).empty()) << state;
        EXPECT_EQ(looseObjects(), atFirst) << state;
        ComeForward();
        game.Hero().ToggleImmortal(true);
    }
}

TEST_P(EveryBoss, KillsAHeroWhoStandsInItsWay)
{
    ComeForward();
    EXPECT_TRUE(game.RunUntil([&] { return !game.Hero().IsAlive(); }, 20));
}

INSTANTIATE_TEST_SUITE_P(Bosses, EveryBoss,
                         testing::Values(BossCase{"Zarvok", 6, {"Movement", "Preparing", "Attack"}},
                                         BossCase{"Kelmor", 10, {"Aggro", "Attack"}},
                                         BossCase{"Orvash", 13, {"Preparing", "Attack", "Jump"}},
                                         BossCase{"Brennix", 16, {"Chasing", "Attack"}},
                                         BossCase{"Snake", 20, {"Movement", "Attack"}}),
                         testing::PrintToStringParamName());

} // namespace

TEST(LongOrvash, EachWinAddsACopyUpToThree)
{
    for (const auto& [wins, copies] : std::map<int, size_t>{{0, 1}, {1, 2}, {2, 3}, {7, 3}})
    {
        Game::SaveSystem::SaveData save;
        save.levelsData.push_back({"Common", 13, 0, 0});
        save.enemiesDifficulty.push_back({"Orvash", wins});
        LevelGame game(Playthrough::Files{{"SaveData.dat", save.ToJson()}});
        EXPECT_EQ(game.All<Game::BaseEnemy>(Inactive::Include).size(), copies);

        LevelPlayer player(game);
        ASSERT_TRUE(player.Win(20)) << player.Diary();
        EXPECT_EQ(game.Level().Progress(), 1);
        EXPECT_NE(game.Data().Read("SaveData.dat").find(fmt::format(R"("id":"Orvash","level":{})", wins + 1)),
                  std::string::npos);
    }
}

TEST(Snake, AWoundEnragesItPastANearSpotUntilItsNextAttack)
{
    LevelGame game(20);
    game.StartLevel();
    game.Hero().ToggleImmortal(true);
    auto& snake = game.First<Implementations::SnakeBehaviour>();
    game.Wait(0.1f);
    EXPECT_TRUE(snake.GetHealth().IsImmortal()) << "the fight opens with a rage";
    ASSERT_TRUE(game.RunUntil([&] { return !snake.isMoving; }));
    EXPECT_FALSE(snake.GetHealth().IsImmortal());

    const Transform& spot = snake.TargetSpot();
    ASSERT_TRUE(game.RunUntil([&] { return glm::distance(snake.CenterTransform().Position(), spot.Position()) < 2; }));
    snake.GetHealth().ChangeHealth(-1, {});
    game.Wait(0.1f);
    EXPECT_TRUE(snake.GetHealth().IsImmortal());
    EXPECT_GT(snake.SpeedMultiplier(), 1);
    EXPECT_NE(&snake.TargetSpot(), &spot);
}

TEST(Kelmor, ClingsToWhatHeStrikesAndIsMortalOnlyThere)
{
    const std::vector<std::pair<Vector3, std::string>> dashes{
        {{5, 5, 0}, "OnRightWall"}, {{3, 13, 0}, "OnCeilng"}, {{-5, 8, 0}, "OnLeftWall"}, {{3, 0, 0}, "OnFloor"}};
    LevelGame game(10);
    auto& kelmor = game.First<Game::KelmorBossBehaviour>();
    for (const auto& [aim, surface] : dashes)
    {
        // By way of idling, because leaving a charge takes aim at the hero.
        kelmor.GetStateMachine().ChangeState(kelmor.IdleState());
        kelmor.LastAimPoint = aim;
        kelmor.GetStateMachine().ChangeState(kelmor.AttackState());
        EXPECT_TRUE(kelmor.GetHealth().IsImmortal());

        ASSERT_TRUE(game.RunUntil([&] { return !kelmor.GetHealth().IsImmortal(); })) << surface;
        game.Wait(0.5f);
        EXPECT_EQ(kelmor.HangTriggerName(), surface);
        EXPECT_LT(glm::distance(kelmor.GetTransform().Position(), aim), 2) << surface;
    }
}

TEST(Zarvok, HisDeathBurstsTheSpheresHeHoldsButNotAVolleyBegun)
{
    for (const bool isThrowing : {false, true})
    {
        LevelGame game(6);
        game.StartLevel();
        auto& zarvok = game.First<Game::BaseEnemy>();
        const auto spheres = [&] { return game.All<Game::ZarvokSphereBehaviour>().size(); };
        ASSERT_TRUE(game.RunUntil(
            [&] { return isThrowing ? zarvok.CurrentStateName().ends_with("AttackState") : spheres() == 2; }));

        zarvok.GetHealth().ChangeHealth(-99, {});
        game.Wait(0.1f);
        EXPECT_EQ(spheres(), isThrowing ? 4u : 0u);
        EXPECT_TRUE(game.RunUntil([&] { return spheres() == 0; }));
    }
}
