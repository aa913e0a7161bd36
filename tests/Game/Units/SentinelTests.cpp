/*
 * Plays enemies and their projectiles in small scenes and checks what becomes of the hero, the
 * enemy and the blade, with counts of sounds as evidence of events that leave no other trace. Most
 * tests turn a line of scene text from SentinelOf into a SentinelRoom, start the level, then step
 * the game until a condition holds, so that a wait ends with the event itself. The last two tests
 * load their objects straight into a TestWorld, with no level around them.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Game/Units/Enemies/Sentinels/BoomerangThrowerBehaviour.h"
#include "Game/Units/Enemies/Sentinels/RollingEnemyBehaviour.h"
#include "Game/Units/Projectiles/DirectionalProjectileBehaviour.h"
#include "Game/Units/Projectiles/ShurikenBehaviour.h"
#include "Support/LevelGame.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

namespace
{

/// An empty room with the hero at (-3, 0), one enemy, and points for it to use.
class SentinelRoom : public LevelGame
{
public:
    // The save and the replaced scene must name the same level, here 4, or the game would open a
    // room without these objects.
    explicit SentinelRoom(const std::string& enemy) : LevelGame(4, {}, EmptyRoom(4, std::string(Points) + enemy)) {}

    // Where a room holds two enemies, the tests count on the first one found being the one they
    // watch.
    Game::BaseEnemy& Foe() const { return First<Game::BaseEnemy>(); }
    Vector3 FoePlace() const { return Foe().GetTransform().Position(); }

    bool RunUntilState(const std::string& state)
    {
        return RunUntil([&] { return Foe().CurrentStateName() == state; });
    }

    static constexpr const char* Points = R"(
- {name: Left, position: [-3.5, 0, 0]}
- {name: Middle, position: [0.5, 0, 0]}
- {name: Right, position: [3.5, 0, 0]}
- {name: AtHero, position: [-3, 1.2, 0]}
- {name: Above, position: [0, 5, 0]}
- {name: InWall, position: [6, 8, 0]}
)";
};

// The settings go in verbatim and must be a YAML flow map. SentinelOf("Thrower", 3) gives "-
// {template: Enemies/Thrower, position: [3, 0, 0], set: {}}" and a line break, so results can be
// joined.
std::string SentinelOf(const std::string& kind, float x, const std::string& settings = "{}")
{
    return fmt::format("- {{template: Enemies/{}, position: [{}, 0, 0], set: {}}}\n", kind, x, settings);
}

struct Killer
{
    const char* kind;
    float x;
    const char* settings;
    // Whether the wind-up sound must be heard before the hero dies; false demands that it is not
    // heard at all.
    bool windsUp;
};

class EverySentinel : public testing::TestWithParam<Killer>
{
};

TEST_P(EverySentinel, KillsAHeroWhoStandsStill)
{
    SentinelRoom game(SentinelOf(GetParam().kind, GetParam().x, GetParam().settings));
    game.StartLevel();
    ASSERT_TRUE(game.RunUntil([&] { return !game.Hero().IsAlive(); }));
    EXPECT_EQ(game.TimesHeard("sentinel-wind-up") > 0, GetParam().windsUp);
    EXPECT_FALSE(game.Foe().IsDead());
}

// The kind becomes the end of the test's name, so kinds must differ and hold nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sentinels, EverySentinel,
    testing::Values(Killer{"Sentinel", -0.8f, "{}", true},
                    Killer{"Patrol", 3, "{PatrolEnemyBehaviour: {_patrolPoints: [/Left, /Right]}}", true},
                    Killer{"Guard", 3, "{GuardEnemyBehaviour: {_patrolPoints: [/Left, /Right]}}", false},
                    Killer{"Thrower", 3, "{}", true},
                    Killer{"BoomerangThrower", 3, "{BoomerangThrowerBehaviour: {_path: [/Above, /AtHero]}}", true},
                    Killer{"Roller", 3.5f, "{RollingEnemyBehaviour: {_path: [/Right, /Left]}}", true}),
    [](const auto& killer) { return killer.param.kind; });

TEST(Sentinels, OneHitShattersDisarmsAndGreysASentinelEvenInItsWindUp)
{
    SentinelRoom game(SentinelOf("Patrol", 3, "{PatrolEnemyBehaviour: {_patrolPoints: [/Left]}}") +
                      "- {template: Enemies/Sentinel, position: [4.5, 0, 0]} # so that the level is not won\n");
    game.StartLevel();
    ASSERT_TRUE(game.RunUntilState("PatrolEnemyAttackState"));
    // Fetched before the blow, because death takes the weapon out of the enemy's hierarchy and it
    // could not be found there afterwards.
    const Ref<GameObject> halberd = game.Foe().GetGameObject().FindDescendant("Weapon");
    game.Throw({1, 0});
    ASSERT_TRUE(game.RunUntil([&] { return game.Foe().IsDead(); }, 1));
    EXPECT_TRUE(game.Foe().GetGameObject().FindDescendant("DeathFX")->RequireComponent<ParticleSystem>().IsPlaying());

    game.Wait(2);
    EXPECT_TRUE(game.Hero().IsAlive());
    EXPECT_EQ(game.Foe().GetGameObject().GetComponentInChildren<SkinnedMeshRenderer>()->monochrome, 1);
    EXPECT_EQ(halberd->Parent(), nullptr);
    // Two seconds after the death the loose weapon must be down by the floor, at height 0, and not
    // hanging where it was held.
    EXPECT_NEAR(halberd->GetTransform().Position().y, 0, 0.7f);
}

TEST(Sentinels, APatrolWalksItsPointsInTurnWhileTheHeroIsOutOfSight)
{
    SentinelRoom game(SentinelOf("Patrol", 2, "{PatrolEnemyBehaviour: {_patrolPoints: [/Middle, /Right]}}"));
    // The patrol starts at x = 2. Reaching 0.5, then 3.5, then 0.5 again shows that it returns to
    // the first point after the last. The level is not started, so walking must not depend on
    // that.
    for (const float x : {0.5f, 3.5f, 0.5f})
        EXPECT_TRUE(game.RunUntil([&] { return std::abs(game.FoePlace().x - x) < 0.15f; })) << x;
    EXPECT_NEAR(game.FoePlace().z, 0, 0.01f);
    EXPECT_GT(game.TimesHeard("sentinel-step"), 4);
    EXPECT_EQ(game.TimesHeard("sentinel-alert"), 0);
}

TEST(Sentinels, TheShieldTurnsTheBladeAndTheBackDoesNot)
{
    const std::string guard = SentinelOf("Guard", 3, "{GuardEnemyBehaviour: {_patrolPoints: [/Middle, /Right]}}");
    {
        // The inner block ends this game before the second one is built from the same scene.
        SentinelRoom game(guard);
        game.StartLevel();
        game.Throw({1, 0});
        ASSERT_TRUE(game.RunUntil([&] { return game.TimesHeard("shield-hit") > 0; }, 1));
        // The blade was thrown toward positive x, so a clearly negative speed means that the
        // shield sent it back.
        EXPECT_LT(game.Blade().CurrentVelocity().x, -3);
        game.Wait(0.5f);
        EXPECT_FALSE(game.Foe().IsDead());
    }
    SentinelRoom game(guard);
    game.StartLevel();
    // Waits until the guard faces away from the hero, who stands to its left: 0.95 allows about 18
    // degrees off the x axis. The same throw then meets its back.
    ASSERT_TRUE(game.RunUntil([&] { return game.Foe().GetTransform().Forward().x > 0.95f; }));
    game.Throw({1, 0});
    ASSERT_TRUE(game.RunUntil([&] { return game.Foe().IsDead(); }, 1));
    EXPECT_FALSE(game.Find("Shield").IsActiveSelf());
}

TEST(Sentinels, TheWheelCannotBeHurtButTheRestingRollerCan)
{
    const std::string roller =
        SentinelOf("Roller", 3.5f, "{RollingEnemyBehaviour: {_path: [/Right, /Middle], _movementSpeed: 2}}");
    for (const bool whileRolling : {true, false})
    {
        SentinelRoom game(roller);
        game.StartLevel();
        // Both cases wait for the immortal phase first, so the second one also shows that it comes
        // to an end.
        ASSERT_TRUE(game.RunUntil([&] { return game.Foe().GetHealth().IsImmortal(); }));
        if (!whileRolling)
        {
            ASSERT_TRUE(game.RunUntilState("RollingEnemyAggroState"));
            // The roller rests at /Right, the first point of its path, where x is 3.5.
            EXPECT_LT(glm::distance(game.FoePlace(), Vector3(3.5f, 0, 0)), 0.05f);
        }
        game.Throw({1, -0.05f});
        game.Wait(1);
        // Rolling must give a shield hit and a living enemy, resting a dead enemy and no shield
        // hit.
        EXPECT_EQ(game.Foe().IsDead(), !whileRolling);
        EXPECT_EQ(game.TimesHeard("shield-hit") > 0, whileRolling);
    }
}

TEST(Sentinels, AThrowerAimsWhereTheHeroStoodWhenItWoundUp)
{
    SentinelRoom game(SentinelOf("Thrower", 3));
    game.StartLevel();
    game.Throw({0, 1});
    game.Wait(0.3f);
    ASSERT_TRUE(game.RunUntilState("ThrowerEnemyAttackState"));
    // This tap has to carry the hero off the spot aimed at; the height check below proves that it
    // did.
    game.Tap(LevelGame::Thumb);
    ASSERT_TRUE(game.RunUntil([&] { return !game.All<Game::ShurikenBehaviour>().empty(); }));
    ASSERT_GT(game.Hero().GetTransform().Position().y, 2);
    // A shot from 6 away at a hero 2 higher would have a y of about 0.32 in a unit direction, well
    // outside this tolerance.
    EXPECT_NEAR(game.First<Game::ShurikenBehaviour>().MovementDirection().y, 0, 0.15f);
}

TEST(Sentinels, OneBoomerangFliesAtATimeAndNoneBeforeTheStart)
{
    for (const std::string point : {"Above", "InWall"})
    {
        SentinelRoom game(SentinelOf("BoomerangThrower", 3, "{BoomerangThrowerBehaviour: {_path: [/" + point + "]}}"));
        game.Wait(3);
        EXPECT_EQ(game.TimesHeard("boomerang-whirl"), 0);
        game.StartLevel();
        size_t most = 0;
        ASSERT_TRUE(game.RunUntil(
            [&]
            {
                // Sampled on each check, with inactive boomerangs counted too, so that a spare one
                // waiting out of sight would also show.
                most = std::max(most, game.All<Game::BoomerangBehaviour>(Inactive::Include).size());
                return game.TimesHeard("boomerang-whirl") == 2;
            }));
        EXPECT_EQ(most, 1);
        EXPECT_EQ(game.TimesHeard("projectile-hit"), point == "InWall" ? 1 : 0);
    }
}

TEST(Sentinels, ABoomerangThatArrivesAfterItsThrowersDeathIsRemoved)
{
    SentinelRoom game(SentinelOf("BoomerangThrower", 3, "{BoomerangThrowerBehaviour: {_path: [/AtHero]}}"));
    game.StartLevel();
    bool released = false;
    game.Foe().RequireComponent<AnimatorEventsListener>().OnEventReceived.Subscribe(&game, [&] { released = true; });
    ASSERT_TRUE(game.RunUntil([&] { return released; }));
    // The enemy must die between the animator's event and the boomerang's flight. Had the whirl
    // been heard already, the rest would prove nothing.
    ASSERT_EQ(game.TimesHeard("boomerang-whirl"), 0);

    game.Foe().GetHealth().ChangeHealth(-1, nullptr);
    game.Wait(0.2f);
    EXPECT_EQ(game.TimesHeard("boomerang-whirl"), 0);
    EXPECT_TRUE(game.All<Game::BoomerangBehaviour>(Inactive::Include).empty());
}

TEST(Sentinels, OneWithoutItsPointsIsAContentError)
{
    for (const auto& [kind, field] : {std::pair("Patrol", "_patrolPoints"), std::pair("Guard", "_patrolPoints"),
                                      std::pair("BoomerangThrower", "_path"), std::pair("Roller", "_path")})
    {
        TestWorld world;
        // The default settings leave the list of points out. The error must name the line of the
        // object and the missing field.
        EXPECT_THAT([&] { world.Load(SentinelOf(kind, 0)); },
                    testing::ThrowsMessage<std::exception>(
                        testing::AllOf(testing::HasSubstr(".yaml:1"), testing::HasSubstr(field))));
    }
}

TEST(Projectiles, ADirectionalOneHurtsOnlyOnceLaunchedAndLeavesItsSparksAtEachHit)
{
    TestWorld world;
    world.Load(R"(
- {name: Target, layer: Player, position: [3, 0, 0], BoxCollider: {size: [1, 20, 1], isTrigger: true}, Health: {}}
- name: Dart
  position: [3, 0, 0]
  Rigidbody: {isKinematic: true, useGravity: false}
  SphereCollider: {radius: 0.2}
  DirectionalProjectileBehaviour: {_rigidbody: ., _velocity: 10, _collisionMask: [Player]}
  ProjectileEffects: {_projectile: ., _hitParticles: [./Sparks]}
  children: [{template: Effects/Sparks}]
)");
    auto& health = world.Find<Health>("Target");
    auto& dart = world.Find<Implementations::DirectionalProjectileBehaviour>("Dart");
    int releases = 0;
    // Declared after `world`, so it and `releases` are destroyed before the world is, and that
    // last release must not reach the counting lambda.
    const Object counter; // The dart hands itself back once more as the world ends.
    dart.OnReleased.Subscribe(&counter, [&] { ++releases; });
    health.Setup(5);
    // The dart starts inside the target. Damage or a release in these frames, before any launch,
    // would upset the counts below.
    world.RunFrames(5);

    for (const int flight : {1, 2})
    {
        // The target is 20 high, so both flights hit, and the new height shows that the sparks
        // moved to the second hit.
        dart.GetTransform().SetPosition({0, flight, 0});
        world.RunFrames(3);
        dart.Launch({7, 0, 0});
        world.RunSeconds(0.5f);
        EXPECT_EQ(health.CurrentHealth(), 5 - flight);
        EXPECT_EQ(releases, flight);
        // The box's near face is at 3 - 0.5 = 2.5, and a dart of radius 0.2 touches it with its
        // centre at 2.3.
        EXPECT_LT(glm::distance(world.Find("Sparks").GetTransform().Position(), Vector3(2.3f, flight, 0)), 0.3f);
    }
}

} // namespace
