/*
 * Sets traps, props and enemies in an empty room with the hero and checks whom they kill, when
 * they act and what the thrown blade does to them. HazardRoom builds the room, turns a point of
 * the room into a throw, and runs the game until the hero dies. A table covers the hazards that
 * kill him, and single tests follow the finer cases. The last test leaves real levels alone for a
 * minute.
 */
#include "Game/Environment/Props/ExplosiveBarrel.h"
#include "Game/Environment/Traps/MoveableSpikeWall.h"
#include "Game/Environment/Traps/ThrowerTrapBehaviour.h"
#include "Game/Units/Enemies/Frog/FrogBegaviour.h"
#include "Game/Units/Enemies/Legacy/Enemy.h"
#include "Support/LevelGame.h"

#include <gtest/gtest.h>

namespace
{

/// An empty room with the hero at (-3, 0), the objects, and points for a frog.
class HazardRoom : public LevelGame
{
public:
    // The points go in front of the objects, so that frogs can name them in their patrol lists.
    explicit HazardRoom(const std::string& objects) : LevelGame(4, {}, EmptyRoom(4, std::string(Points) + objects)) {}

    bool RunUntilHeroDies()
    {
        return RunUntil([&] { return !Hero().IsAlive(); });
    }

    // Throw takes an offset from the height at which the hero throws, so his position and that
    // height are subtracted. With the hero at (-3, 0), the point (0.6, 0.7) becomes 3.6 across and
    // 0.7 less ThrowHeight up. It may be called on a level that is already started.
    void ThrowAt(Vector2 point)
    {
        StartLevel();
        Throw(point - Vector2(Hero().GetTransform().Position()) - Vector2(0, PlayerMovement::ThrowHeight));
    }

    static constexpr const char* Points = R"(
- {name: Left, position: [-3.5, 0, 0]}
- {name: Middle, position: [0.5, 0, 0]}
- {name: Right, position: [3.5, 0, 0]}
)";
};

constexpr const char* FrogOnWholeFloor =
    "- {template: Enemies/Frog, position: [3.5, 0, 0], set: {FrogBegaviour: {_patrolPoints: [/Left, /Right]}}}\n";
constexpr const char* LeaperAcrossRoom = "- {template: Enemies/Leaper, position: [3.5, 0.75, 0]}\n";

// One row of the table: an empty throwAt means that the hazard needs no help from the blade, and
// sound is a cue that must have been heard by shortly after the hero's death.
struct Hazard
{
    // It becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* objects;
    std::optional<Vector2> throwAt;
    const char* sound;
};

class EveryHazard : public testing::TestWithParam<Hazard>
{
};

TEST_P(EveryHazard, KillsAHeroWhoStandsInItsWay)
{
    HazardRoom game(GetParam().objects);
    ASSERT_TRUE(game.Hero().IsAlive());
    game.StartLevel();
    if (const std::optional<Vector2> point = GetParam().throwAt)
        game.ThrowAt(*point);
    ASSERT_TRUE(game.RunUntilHeroDies());
    game.Wait(0.1f);
    EXPECT_GT(game.TimesHeard(GetParam().sound), 0);
}

// The boulder's own position is lowered to -8 below its mount at y 15, so it hangs at y 7 straight
// above the hero at x -3. A blade thrown at the left wall comes back to the rope.
INSTANTIATE_TEST_SUITE_P(
    Hazards, EveryHazard,
    testing::Values(
        Hazard{"SpikeWall", "- {template: Traps/SpikeWall, position: [-5, 1.5, 0]}", {}, "trap-move"},
        Hazard{"Thrower", "- {template: Traps/Thrower, position: [5, 1.5, 0], rotation: [0, -90, 0]}", {}, "trap-shot"},
        Hazard{"Frog", FrogOnWholeFloor, {}, "frog-swell"}, Hazard{"Leaper", LeaperAcrossRoom, {}, "enemy-attack"},
        Hazard{"Barrel", "- {template: Props/Barrel, position: [-1, 0, 0]}", Vector2(-1, 0.7f), "explosion"},
        Hazard{"Boulder",
               "- {template: Props/HangingBoulder, position: [-3, 15, 0], set: {./Boulder: {position: [0, -8, 0]}}}",
               Vector2(-5, 6), "rope-cut"} /* off the wall */),
    [](const auto& hazard) { return hazard.param.name; });

TEST(Hazards, TheBladeGoesThroughACrateAndSetsOffAChainOfBarrels)
{
    HazardRoom game(R"(
- {template: Props/Crate, position: [-1.5, 0, 0]}
- {template: Props/Barrel, position: [0.6, 0, 0]}
- {template: Props/Barrel, position: [3, 0, 0]}
- {template: Ruins/Ledge, position: [4, 2, 0], scale: [2, 0.4, 2]}
- {template: Enemies/Sentinel, position: [4.3, 2.2, 0]}
)");
    // The crate at -1.5 stands between the hero and the first barrel, so the blade has to break it
    // and fly on. The Sentinel is out of the blade's path and dies by the second barrel.
    game.ThrowAt({0.6f, 0.7f});
    ASSERT_TRUE(game.RunUntil([&] { return game.Level().LevelFinished(); }, 1));
    // The first barrel is 3.6 from the hero and spares him, while the one in the table, at a
    // distance of 2, kills him.
    EXPECT_TRUE(game.Hero().IsAlive());
    EXPECT_EQ(game.TimesHeard("crate-break"), 1);
    for (const auto* barrel : game.All<Game::ExplosiveBarrel>())
        EXPECT_EQ(barrel->CurrentHealth(), 0);
}

TEST(Hazards, ABoulderShrugsOffTheBladeButACutRopeDropsItOnAnEnemy)
{
    HazardRoom game(R"(
- {template: Props/HangingBoulder, position: [3, 15, 0]}
- {template: Ruins/Pillar, position: [1.2, 2.5, 0], scale: [0.6, 5, 2]}
- {template: Enemies/Sentinel, position: [3, 0, 0]}
)");
    // This reference belongs to the scene before the restart, which is why the later check looks
    // the boulder up again.
    const Ref<const GameObject> boulder = game.Find("Boulder");
    game.ThrowAt({3, 11});
    game.Wait(3);
    EXPECT_LT(glm::distance(boulder->GetTransform().Position(), Vector3(3, 11, 0)), 0.2f);

    game.LeaveBy("Restart");
    // The mount is at y 15 and the boulder at y 11, so this point lies on the rope between them.
    game.ThrowAt({3, 14.2f});
    ASSERT_TRUE(game.RunUntil([&] { return game.Level().LevelFinished(); }, 3));
    EXPECT_TRUE(game.Hero().IsAlive());
    EXPECT_TRUE(game.RunUntil([&] { return !game.Find("Boulder").IsActiveSelf(); }, 2)) << "the floor breaks it";
}

TEST(Hazards, TheSpikeWallThrustsOnlyWhileTheLevelRuns)
{
    HazardRoom game(R"(
- {template: Traps/SpikeWall, position: [-5, 6, 0]}
- {template: Enemies/Sentinel, position: [3, 0, 0]}
)");
    const Transform& spikes = game.First<Implementations::MoveableSpikeWall>().SpikesTransform();
    const Vector3 ready = game.Find("Ready").GetTransform().Position();
    game.Wait(5);
    EXPECT_EQ(spikes.Position(), ready);
    EXPECT_EQ(game.TimesHeard("trap-move"), 0);

    // The throw starts the level and with it the wall, then kills the only enemy and so ends the
    // level. The thrust already begun runs its course back to the ready position, and no second
    // one follows.
    game.ThrowAt({3, 1.2f});
    game.Wait(8);
    EXPECT_EQ(game.TimesHeard("trap-move"), 1);
    EXPECT_EQ(spikes.Position(), ready);
}

TEST(Hazards, AThrowerBrokenInItsWindUpNeverFiresThatDart)
{
    HazardRoom game("- {template: Traps/Thrower, position: [-5, 4, 0]}");
    game.StartLevel();
    auto& trap = game.First<Implementations::ThrowerTrapBehaviour>();
    const auto darts = [&] { return game.All<Implementations::DirectionalProjectileBehaviour>().size(); };
    // The dart already exists during the wind-up, before the shot is heard, so its appearance
    // marks the moment to strike.
    ASSERT_TRUE(game.RunUntil([&] { return darts() == 1; }));
    game.ThrowAt({-4.3f, 4});
    ASSERT_TRUE(game.RunUntil([&] { return trap.IsDead(); }, 0.5f));
    game.Wait(5);
    EXPECT_EQ(game.TimesHeard("trap-shot"), 0);
    // The waiting dart has to go along with the trap.
    EXPECT_EQ(darts(), 0);
}

TEST(Frogs, GlowAndBurstAndTakeTheirNeighboursAlong)
{
    HazardRoom game(std::string(FrogOnWholeFloor) + "- {template: Enemies/Sentinel, position: [0.4, 0, 0]}\n");
    const auto& frog = game.First<Implementations::FrogBegaviour>();
    ASSERT_TRUE(game.RunUntil([&] { return frog.CurrentStateName() == "FrogAttackState"; }));
    game.Wait(0.6f);
    EXPECT_GT(frog.RequireComponent<SkinnedMeshRenderer>().emission.r, 0.4f);

    ASSERT_TRUE(game.RunUntilHeroDies());
    EXPECT_FALSE(frog.GetGameObject().IsActiveSelf());
    // Progress is 1 only when both enemies count as dead, the frog that burst and the Sentinel
    // beside it.
    EXPECT_EQ(game.Level().Progress(), 1);
}

TEST(Frogs, KeepBetweenTheirPointsAndFallToTheBlade)
{
    HazardRoom game(
        "- {template: Enemies/Frog, position: [3, 0, 0], set: {FrogBegaviour: {_patrolPoints: [/Middle, /Right]}}}");
    const auto& frog = game.First<Implementations::FrogBegaviour>();
    game.Wait(8);
    EXPECT_EQ(frog.CurrentStateName(), "FrogChasingState");
    // The hero at x -3 is outside the patrol from 0.5 to 3.5, so the chase stops at the end
    // nearest to him.
    EXPECT_NEAR(frog.GetTransform().Position().x, 0.5f, 0.2f);

    game.ThrowAt({0.5f, 0.8f});
    game.Wait(3);
    EXPECT_TRUE(frog.IsDead());
    // A frog killed by the blade does not burst, unlike one that reaches its attack.
    EXPECT_EQ(game.TimesHeard("explosion"), 0);
}

TEST(Leapers, ClingToTheWallBehindTheHero)
{
    HazardRoom game(LeaperAcrossRoom);
    const auto& leaper = game.First<Enemy>();
    // The body turns kinematic when the leaper clings to a surface, which here is past the hero,
    // at x -4.15.
    ASSERT_TRUE(game.RunUntil([&] { return leaper.GetRigidbody().IsKinematic(); }));
    EXPECT_EQ(leaper.HangTriggerName(), "OnLeftWall");
    EXPECT_NEAR(leaper.GetTransform().Position().x, -4.15f, 0.2f);
}

TEST(Leapers, OneKilledInItsWindUpNeverLeaps)
{
    // The wind-up is stretched to 3 s to let the blade arrive first, and the 4 s wait below
    // outlasts it, so a leap would show.
    HazardRoom game(
        "- {template: Enemies/Leaper, position: [3.5, 0.75, 0], set: {Enemy: {_data: {AggroDuration: 3}}}}");
    const auto& leaper = game.First<Enemy>();
    game.ThrowAt({3.5f, 0.7f});
    game.Wait(4);
    EXPECT_TRUE(leaper.IsDead);
    EXPECT_EQ(game.Find("Leaper").GetComponentInChildren<SkinnedMeshRenderer>()->monochrome, 1);
    // Death freezes the state machine where it was, so the state is still the wind-up.
    EXPECT_EQ(leaper.StateMachine.CurrentState(), leaper.AggroState.get());
    EXPECT_TRUE(game.Hero().IsAlive());
}

TEST(Leapers, InFlightTheyTurnTheBlade)
{
    HazardRoom game(LeaperAcrossRoom);
    const auto& leaper = game.First<Enemy>();
    game.StartLevel();
    ASSERT_TRUE(game.RunUntil([&] { return leaper.StateMachine.CurrentState() == leaper.AttackState.get(); }));
    // The throw waits for the attack state, because the same blade kills a leaper that is still
    // winding up.
    game.ThrowAt({3.5f, 0.9f});
    game.Wait(0.4f);
    EXPECT_GT(game.TimesHeard("shield-hit"), 0);
    EXPECT_FALSE(leaper.IsDead);
}

TEST(LongHazards, AMinuteUntouchedKillsNobody)
{
    for (const int number : {8, 9, 12, 14, 17})
    {
        LevelGame game(number);
        game.Wait(60);
        EXPECT_TRUE(game.Hero().IsAlive()) << number;
        // Inactive enemies are searched too, since a dead one can be switched off, as the burst
        // frog is.
        EXPECT_TRUE(std::ranges::none_of(game.All<Game::BaseEnemy>(Inactive::Include), &Game::BaseEnemy::IsDead))
            << number;
    }
}

} // namespace
