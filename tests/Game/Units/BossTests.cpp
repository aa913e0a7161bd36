/*
 * Plays the boss fights in real levels, with the hero moved by simulated touches. Checks shared by
 * every boss run once per entry of a parameter table, and the tests after them cover what is
 * special to one boss. Bosses are watched through their state names, health and position, and
 * waiting is done by running the game until a condition holds or a time limit ends it. Kelmor's
 * tests start his charges directly through his state machine, so they need neither a started level
 * nor the hero's position.
 */
#include "Engine/Rendering/Renderer.h"
#include "Game/Levels/Room.h"
#include "Game/Units/Bosses/Kelmor/KelmorBossBehaviour.h"
#include "Game/Units/Bosses/Snake/SnakeBehaviour.h"
#include "Game/Units/Bosses/Snake/SnakeProjectileBehaviour.h"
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

// GoogleTest finds this by argument lookup, and the suite's name generator uses its output as the
// test's suffix. Names must therefore be unique and made of letters, digits or underscores.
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
        // The other bosses need no approach, so for them the level is merely started.
        if (GetParam().name != "Kelmor" && GetParam().name != "Brennix")
            return;
        // The hero throws the blade out of cover and the tap takes him to it. The wait decides how
        // far he gets, so aim and time are set for each level.
        game.Throw({1, GetParam().name == "Kelmor" ? 1.7f : 0.0f});
        game.Wait(GetParam().name == "Kelmor" ? 0.25f : 0.1f);
        game.Tap(LevelGame::Thumb);
        EXPECT_TRUE(game.RunUntil(isSeen));
    }

    // Only the end of the state's name is compared, and a state that is already current counts at
    // once. Other states may pass by in between.
    bool Reach(const std::string& state)
    {
        return game.RunUntil(
            [&] { return game.First<Game::BaseEnemy>().CurrentStateName().ends_with(state + "State"); }, 15);
    }

    // GoogleTest sets the parameter before it constructs the fixture, so it can be read here, and
    // each test gets a fresh game.
    LevelGame game{GetParam().level};
};

// A boss whose animator lacked an event would stay in one state for ever.
TEST_P(EveryBoss, RunsTwoWholeCyclesAndLeavesNothingBehindInAnyState)
{
    // Whatever a boss spawns at the top of the scene raises this count, so comparing it with the
    // count before the fight shows up leftovers of any type.
    const auto looseObjects = [] { return GetSystem<SceneManager>().ActiveScene().Root().Children().size(); };
    const size_t atFirst = looseObjects();
    ComeForward();
    // The hero has to outlive the whole cycle. A restart brings a new hero, which is why this is
    // repeated after each one.
    game.Hero().ToggleImmortal(true);
    // The second round proves that the last state leads back to the first.
    for (int round = 0; round < 2; ++round)
    {
        for (const std::string& state : GetParam().cycle)
            ASSERT_TRUE(Reach(state)) << state;
    }

    for (const std::string& state : GetParam().cycle)
    {
        ASSERT_TRUE(Reach(state));
        // The state gets a moment to spawn its shots or effects, so that the restart interrupts it
        // in the middle.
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
    // The hero is left mortal here and does nothing, so his death has to come from the boss.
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
    // There is one copy more than there are wins, up to three: no wins give 1, one gives 2, two
    // give 3, and seven still give 3.
    for (const auto& [wins, copies] : std::map<int, size_t>{{0, 1}, {1, 2}, {2, 3}, {7, 3}})
    {
        Game::SaveSystem::SaveData save;
        save.levelsData.push_back({"Common", 13, 0, 0});
        save.enemiesDifficulty.push_back({"Orvash", wins});
        // The save is handed over as a file, so the game reads the earlier wins as it would on any
        // start.
        LevelGame game(Playthrough::Files{{"SaveData.dat", save.ToJson()}});
        EXPECT_EQ(game.All<Game::BaseEnemy>(Inactive::Include).size(), copies);

        LevelPlayer player(game);
        ASSERT_TRUE(player.Win(20)) << player.Diary();
        EXPECT_EQ(game.Level().Progress(), 1);
        // A won level adds one win however many copies stood in it: after two wins three copies
        // are beaten, and 3 is saved, not 5.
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
    // The opening rage ends when the snake stops moving, and its immortality must end with it.
    ASSERT_TRUE(game.RunUntil([&] { return !snake.isMoving; }));
    EXPECT_FALSE(snake.GetHealth().IsImmortal());

    // The reference is kept so that its address can be compared below: what matters is whether the
    // snake has picked another spot, not where that spot lies.
    const Transform& spot = snake.TargetSpot();
    // Wounding it within 2 of its goal is the hard case, since it would otherwise stop there
    // almost at once and the rage would be cut short.
    ASSERT_TRUE(game.RunUntil([&] { return glm::distance(snake.CenterTransform().Position(), spot.Position()) < 2; }));
    snake.GetHealth().ChangeHealth(-1, {});
    game.Wait(0.1f);
    EXPECT_TRUE(snake.GetHealth().IsImmortal());
    EXPECT_GT(snake.SpeedMultiplier(), 1);
    EXPECT_NE(&snake.TargetSpot(), &spot);
}

// Its kill box is laid out along the flight, however steeply the shot came down.
TEST(Snake, ItsShotStillFacesItsFlightWhenItBursts)
{
    LevelGame game(20);
    game.StartLevel();
    game.Hero().ToggleImmortal(true);
    // A shot counts as bursting while its kill box is active; null means that none is.
    const auto burst = [&]() -> const Implementations::SnakeProjectileBehaviour*
    {
        for (const auto* shot : game.All<Implementations::SnakeProjectileBehaviour>())
        {
            if (shot->GetGameObject().FindDescendant("KillBox")->IsActiveSelf())
                return shot;
        }
        return nullptr;
    };
    for (int shots = 0; shots < 2; ++shots)
    {
        ASSERT_TRUE(game.RunUntil([&] { return burst() != nullptr; }, 20));
        const Vector3 flight = Normalized(burst()->MovementDirection());
        // A dot product above 0.999 allows less than 3 degrees between facing and flight.
        EXPECT_GT(glm::dot(burst()->GetTransform().Forward(), flight), 0.999f) << shots;
        // The first burst has to be over before the next search, or the same shot would be counted
        // twice.
        ASSERT_TRUE(game.RunUntil([&] { return burst() == nullptr; }));
    }
}

namespace
{

// Sends him at a chosen point through his own states. The aim has to be set between the two
// changes, after the first may have overwritten it and before the charge uses it.
void Dash(Game::KelmorBossBehaviour& kelmor, Vector3 aim)
{
    // By way of idling, because leaving a charge takes aim at the hero.
    kelmor.GetStateMachine().ChangeState(kelmor.IdleState());
    kelmor.LastAimPoint = aim;
    kelmor.GetStateMachine().ChangeState(kelmor.AttackState());
}

/// How far his body reaches past the plane of a surface, away from the room.
float ReachBeyond(const Game::KelmorBossBehaviour& kelmor, Vector3 normal, float surface)
{
    auto& mesh = *kelmor.GetGameObject().GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    // Starting from minus infinity lets a body that stays wholly inside the room give a negative
    // reach and not a false 0.
    float reach = -std::numeric_limits<float>::infinity();
    // The posed vertices are measured. For the right wall, with normal (-1, 0, 0) and plane 5, a
    // vertex at x = 5.4 reaches 0.4 beyond it and one at x = 4 gives -1.
    for (size_t index = 0; index < mesh.DrawnMesh()->vertices.size(); ++index)
        reach = std::max(reach, glm::dot(mesh.VertexPosition(index), -normal) - surface);
    return reach;
}

} // namespace

TEST(Kelmor, ClingsToWhatHeStrikesAndIsMortalOnlyThere)
{
    struct Dashed
    {
        Vector3 aim;
        std::string surface;
        Vector3 normal;
        float plane; ///< Its distance from the origin against the normal.
    };
    // He is not put back between dashes, so each starts from the surface struck before it. The
    // right wall has to come first, because its reach is the measure for the others.
    const std::vector<Dashed> dashes{{{5, 5, 0}, "OnRightWall", {-1, 0, 0}, 5},
                                     {{3, 13, 0}, "OnCeilng", {0, -1, 0}, 13},
                                     {{-5, 8, 0}, "OnLeftWall", {1, 0, 0}, 5},
                                     {{3, 0, 0}, "OnFloor", {0, 1, 0}, 0}};
    LevelGame game(10);
    auto& kelmor = game.First<Game::KelmorBossBehaviour>();
    float wallReach = 0;
    for (const auto& [aim, surface, normal, plane] : dashes)
    {
        Dash(kelmor, aim);
        EXPECT_TRUE(kelmor.GetHealth().IsImmortal());

        // He is immortal while he charges, so the end of that marks the moment at which he has
        // struck something.
        ASSERT_TRUE(game.RunUntil([&] { return !kelmor.GetHealth().IsImmortal(); })) << surface;
        // The pose needs time to settle before its vertices are measured.
        game.Wait(0.5f);
        EXPECT_EQ(kelmor.HangTriggerName(), surface);
        EXPECT_LT(glm::distance(kelmor.GetTransform().Position(), aim), 2) << surface;
        // His back is to the stone, as far into a ceiling as into a wall.
        const float reach = ReachBeyond(kelmor, normal, plane);
        // The left wall and the ceiling must agree with the right wall to within 0.15; the floor
        // is left out of the comparison.
        if (surface == "OnRightWall")
            wallReach = reach;
        else if (surface != "OnFloor")
            EXPECT_NEAR(reach, wallReach, 0.15f) << surface;
    }
}

// What he leaves is his own business; his distance from the stone is that of the point across the level as he hangs.
TEST(Kelmor, HangsAsFarFromTheStoneAsHisFeetPointLiesFromHimAcrossTheLevel)
{
    // The feet point gets different offsets on its two axes, 0.3 and 0.5, so that a mix-up of
    // height and depth would show.
    LevelGame game(10, {}, LevelGame::EmptyRoom(10, R"(
- {template: Bosses/Kelmor, position: [2, 0, 0], set: {./WallFeet: {position: [0, -0.3, -0.5]}}}
)"));
    auto& kelmor = game.First<Game::KelmorBossBehaviour>();
    const float scale = kelmor.GetTransform().WorldScale().x;
    // Both aims lie beyond the stone, at x = 5 and y = 15, so the surface stops him and not the
    // aim. The wall gap follows the point's depth and the ceiling gap its height, each times his
    // scale.
    const std::vector<std::tuple<Vector3, std::function<float()>, float>> dashes{
        {{8, 5, 0}, [&] { return 5 - kelmor.GetTransform().Position().x; }, 0.5f * scale},
        {{2, 20, 0}, [&] { return 15 - kelmor.GetTransform().Position().y; }, 0.3f * scale}};
    for (const auto& [aim, gap, expected] : dashes)
    {
        Dash(kelmor, aim);
        ASSERT_TRUE(game.RunUntil([&] { return !kelmor.GetHealth().IsImmortal(); }));
        EXPECT_NEAR(gap(), expected, 0.01f) << kelmor.HangTriggerName();
    }
}

TEST(Kelmor, SetsOutFromWhereHeStandsWithoutAJump)
{
    LevelGame game(10);
    auto& kelmor = game.First<Game::KelmorBossBehaviour>();
    const Vector3 standing = kelmor.GetTransform().Position();
    Dash(kelmor, {5, 5, 0});
    // Entering the charge must not move him by itself, so the positions are compared exactly,
    // before any frame runs.
    EXPECT_EQ(kelmor.GetTransform().Position(), standing);
    game.RunFrames(1);
    // One frame may carry him no further than Speed(); the extra thousandth is for rounding.
    EXPECT_LE(glm::distance(kelmor.GetTransform().Position(), standing), kelmor.Speed() * 1.001f);
}

// Had he ignored every contact of his take-off, he would have gone through the wall near by and out of the room.
TEST(Kelmor, TakesOffFromWhatHeStandsOnButStrikesWhatIsNearAtOnce)
{
    struct TakeOff
    {
        Vector3 from;
        Vector3 aim;
        std::string surface;
    };
    for (const auto& [from, aim, surface] : std::vector<TakeOff>{
             {{4.3f, 0, 0}, {6, 1, 0}, "OnRightWall"},        // a step away
             {{2.6f, 0, 0}, {-3.8f, 0.8f, 0}, "OnLeftWall"}}) // along the floor that his feet are in, to the pillar
    {
        LevelGame game(10);
        auto& kelmor = game.First<Game::KelmorBossBehaviour>();
        // Body and transform are both moved, so that physics and scene agree on where he is when
        // the charge starts.
        kelmor.GetRigidbody().SetPosition(from);
        kelmor.GetTransform().SetPosition(from);
        Dash(kelmor, aim);
        ASSERT_TRUE(game.RunUntil([&] { return !kelmor.GetHealth().IsImmortal(); }, 3)) << surface;
        EXPECT_EQ(kelmor.HangTriggerName(), surface);
        EXPECT_TRUE(game.First<Game::Levels::Room>().Contains(kelmor.GetTransform().Position())) << surface;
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
        // The kill comes either while he holds two spheres or as soon as his attack state has
        // begun.
        ASSERT_TRUE(game.RunUntil(
            [&] { return isThrowing ? zarvok.CurrentStateName().ends_with("AttackState") : spheres() == 2; }));

        zarvok.GetHealth().ChangeHealth(-99, {});
        game.Wait(0.1f);
        // Two held spheres go with him, while a volley already begun still has its four in the
        // air. The check after this one makes sure that those vanish too.
        EXPECT_EQ(spheres(), isThrowing ? 4u : 0u);
        EXPECT_TRUE(game.RunUntil([&] { return spheres() == 0; }));
    }
}
