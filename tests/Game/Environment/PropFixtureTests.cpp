/*
 * Builds small scenes out of breakable props, barrels, ropes, boulders and enemy parts, and checks
 * the rules of each by its numbers. Most tests load only the objects they need into a TestWorld,
 * strike one of them and read health, velocity or position after some time. The tutorial and
 * detector tests need a hero or a full level, so they use LevelGame.
 */
#include "Engine/Storage/Preferences.h"
#include "Game/Environment/Props/DestroyableProp.h"
#include "Game/Environment/Props/ExplosiveBarrel.h"
#include "Game/Rope/DistanceJoint3D.h"
#include "Game/Rope/RopeCollider.h"
#include "Game/Units/Enemies/BaseEnemy.h"
#include "Game/Units/Enemies/Legacy/CommonEnemyStates.h"
#include "Game/Units/Enemies/Legacy/EnemyDetector.h"
#include "Game/Units/Health/HumanoidPart.h"
#include "Support/LevelPlayer.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

TEST(Props, LinkedPropsBreakOnceEachAndTheirPiecesScatterAndGo)
{
    TestWorld world;
    // The two props name each other, so breaking one must not run round the link for ever; two
    // breaks in all means one each. First stands at x 10 with its piece at 9, so a push away from
    // the prop has a negative x, while a push away from the world's origin would be positive.
    world.Load(R"(
- name: First
  position: [10, 0, 0]
  BoxCollider: {}
  DestroyableProp: {_destroyableParts: [./Piece], _destroyForce: 100, _linkedProps: [/Second], _autoDisable: true, _autoDisableTime: 1}
  children: [{name: Piece, active: false, position: [-1, 0, 0], Rigidbody: {isKinematic: true}, SphereCollider: {}}]
- {name: Second, DestroyableProp: {_linkedProps: [/First]}}
)");
    int breaks = 0;
    for (const char* name : {"First", "Second"})
        world.Find<DestroyableProp>(name).OnDestroyed.Subscribe(&world, [&] { ++breaks; });
    const Ref<Rigidbody> piece = world.Find<Rigidbody>("Piece");

    world.Find<DestroyableProp>("First").Destroy();
    world.RunSeconds(0.5f);
    EXPECT_EQ(breaks, 2);
    EXPECT_FALSE(world.Find<BoxCollider>("First").IsEnabled());
    EXPECT_LT(piece->Velocity().x, -1) << "away from the prop, not from the world's origin";
    // 1.1 s have now passed, more than the _autoDisableTime of 1, and the reference is empty
    // because the piece is gone.
    world.RunSeconds(0.6f);
    EXPECT_FALSE(piece);
}

TEST(Props, ABarrelHurtsOnceForEachLimbSparesWhatIsWellBelowAndGoesOffOnce)
{
    TestWorld world;
    world.Load(R"(
- {name: Barrel, ExplosiveBarrel: {_radius: 4, _force: 5, _damage: 2, _mask: all}}
- name: Beside
  position: [2, -0.5, 0]
  Health: {}
  Rigidbody: {}
  children: [{name: Arm, SphereCollider: {}}, {name: Leg, SphereCollider: {}}]
- {name: Below, position: [0, -1.5, 0], Health: {}, Rigidbody: {}, SphereCollider: {}}
- {name: Fixed, position: [-2, 0, 0], Health: {}, SphereCollider: {}}
)");
    for (const char* name : {"Beside", "Below", "Fixed"})
        world.Find<Health>(name).Setup(10);
    auto& barrel = world.Find<Game::ExplosiveBarrel>("Barrel");

    // A change of zero must neither hurt the barrel nor set it off.
    barrel.ChangeHealth(0, nullptr);
    EXPECT_EQ(barrel.CurrentHealth(), 1);
    // Being immortal does not keep a barrel from exploding.
    barrel.ToggleImmortal(true);
    barrel.ChangeHealth(-1, nullptr);
    barrel.ChangeHealth(-1, nullptr);

    // Arm and Leg each take 2 from 10, which leaves 6. A second explosion would have left 2.
    EXPECT_EQ(world.Find<Health>("Beside").CurrentHealth(), 6);
    EXPECT_GT(world.Find<Rigidbody>("Beside").Velocity().x, 0);
    EXPECT_EQ(world.Find<Health>("Below").CurrentHealth(), 10);
    EXPECT_EQ(world.Find<Rigidbody>("Below").Velocity(), Vector3());
    // Fixed is only 2 away, well inside the radius of 4, but it has no Rigidbody and is left
    // unhurt.
    EXPECT_EQ(world.Find<Health>("Fixed").CurrentHealth(), 10);
}

TEST(Props, AHitBoxWithNoOwnerTakesABlastAndABoulderAndPassesNothingOn)
{
    TestWorld world;
    // The box is 3 wide and so reaches from -1.5 to 1.5, which puts its near side 0.5 from the
    // barrel. The boulder hangs right above it on a cord from the anchor.
    world.Load(R"(
- {name: Barrel, position: [-2, 0, 0], ExplosiveBarrel: {_radius: 2, _force: 5, _damage: 2, _mask: all}}
- {name: Loose, layer: Enemy, Rigidbody: {isKinematic: true}, BoxCollider: {size: [3, 1, 1]}, HumanoidPart: {}}
- {name: Beside, position: [-3, 0, 0], Health: {}, Rigidbody: {}, SphereCollider: {}}
- {name: Anchor, position: [0, 6, 0], Rigidbody: {isKinematic: true}}
- {name: Cord, CapsuleCollider: {isTrigger: true}, RopeCollider: {_collider: ., _startPoint: /Anchor, _endPoint: /Boulder}}
- name: Boulder
  position: [0, 3, 0]
  Rigidbody: {mass: 60, constraints: {position: z, rotation: xyz}}
  SphereCollider: {}
  DistanceJoint3D: {connectedRigidbody: /Anchor}
  RopeTiedBoulder: {_parentRigidbody: ., _ropeCollider: /Cord, _joint: ., _gravityStrength: 1, _damageMask: [Enemy]}
)");
    world.Find<Health>("Beside").Setup(10);
    auto& part = world.Find<HumanoidPart>("Loose");
    int hits = 0;
    part.OnHealthChanged.Subscribe(&world, [&] { ++hits; });
    world.RunFrames(2);

    world.Find<Game::ExplosiveBarrel>("Barrel").ChangeHealth(-1, nullptr);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(world.Find<Health>("Beside").CurrentHealth(), 8) << "the blast goes on to the others";
    // Cutting the cord lets the boulder fall from y 3 on to the box, which gives the second hit.
    world.Find<Implementations::RopeCollider>("Cord").ChangeHealth(-1, world.Find("Cord"));
    world.RunSeconds(2);
    EXPECT_EQ(hits, 2) << "crushed";
    EXPECT_EQ(world.TakeExceptions(), 0);

    // With no owner to hold them, the part keeps no state of its own: it stays mortal and its
    // health reads 0.
    part.ToggleImmortal(true);
    EXPECT_FALSE(part.IsImmortal());
    EXPECT_EQ(part.CurrentHealth(), 0);
}

TEST(Ropes, ATougherRopeSpansItsEndsUntilItsSecondHit)
{
    TestWorld world;
    world.Load(R"(
- {name: Top, position: [0, 4, 0]}
- {name: Bottom, position: [3, 0, 0]}
- {name: Rope, CapsuleCollider: {}, RopeCollider: {_collider: ., _startPoint: /Top, _endPoint: /Bottom, _currentHealth: 2}}
)");
    world.RunFrames(1);
    auto& rope = world.Find<Implementations::RopeCollider>("Rope");
    // The ends are 3 apart across and 4 in height, so the collider is 5 long and its up axis
    // points from the start to the end.
    EXPECT_FLOAT_EQ(world.Find<CapsuleCollider>("Rope").Height(), 5);
    EXPECT_LT(Angle(rope.GetTransform().Up(), {3, -4, 0}), 0.1f);

    rope.ChangeHealth(-1, world.Find("Top"));
    EXPECT_TRUE(rope.IsActiveAndEnabled());
    rope.ChangeHealth(-1, world.Find("Bottom"));
    EXPECT_FALSE(rope.IsActiveAndEnabled());
    // The cut is placed at the object that dealt the last hit, Bottom, and not at Top, which only
    // weakened the rope.
    EXPECT_EQ(rope.CutPosition(), Vector3(3, 0, 0));
}

TEST(Ropes, AJointSnapsToItsAuthoredDistanceAndSettlesBelowItsAnchor)
{
    TestWorld world;
    world.Load(R"(
- {name: Anchor, Rigidbody: {isKinematic: true}}
- name: Weight
  position: [5, -5, 0]
  Rigidbody: {}
  SphereCollider: {}
  DistanceJoint3D: {connectedRigidbody: /Anchor, determineDistanceOnStart: false, distance: 3}
)");
    const auto& weight = world.Find<Rigidbody>("Weight");
    // The weight starts about 7.07 from its anchor and is pulled in to the authored 3 within three
    // frames.
    world.RunFrames(3);
    EXPECT_NEAR(glm::length(weight.Position()), 3, 0.02f);
    world.RunSeconds(5);
    // Five seconds are enough for the swing to die down, leaving the weight straight below the
    // anchor.
    EXPECT_LT(glm::distance(weight.Position(), Vector3(0, -3, 0)), 0.02f);
}

TEST(Props, TheTutorialHealthHoldsUntilTheLevelIsWon)
{
    const auto room = LevelGame::EmptyRoom(4, R"(
- template: Enemies/Sentinel
  position: [3, 0, 0]
  TutorialHealthChanger: {_enemy: ., _health: ., _targetHealth: 2, _guideTag: taught}
)");
    LevelGame game(4, {}, room);
    const auto taught = [] { return GetSystem<Preferences>().GetInt("taught"); };
    game.StartLevel();
    game.Hero().ChangeHealth(-1, nullptr);
    // After a loss the level is loaded again, and the Sentinel must still have the raised health,
    // as nothing has been marked as taught.
    game.LeaveBy("Retry");
    EXPECT_EQ(game.First<Game::BaseEnemy>().GetHealth().MaxHealth(), 2);
    EXPECT_EQ(taught(), 0);

    ASSERT_TRUE(LevelPlayer(game).Win());
    EXPECT_EQ(taught(), 1);
    // The win moved the save on, so it is set back to level 4 to meet the same Sentinel again, now
    // with its usual health of 1.
    game.Data().Write("SaveData.dat", LevelGame::SaveAtLevel(4).front().second);
    game.ComeBack();
    ASSERT_EQ(game.Level().Config().Number(), 4);
    EXPECT_EQ(game.First<Game::BaseEnemy>().GetHealth().MaxHealth(), 1);
}

TEST(Leapers, ThePoseFitsTheSurface)
{
    // Each normal points away from its surface, so one towards positive x means the left wall. The
    // pairs lie close to either side of a limit: scaled to length 1, a y of about 0.10 is still a
    // wall and 0.20 is floor, while facing down an x of about 0.29 is ceiling and 0.37 is floor. A
    // zero normal falls back to the floor.
    const std::pair<Vector3, std::string> cases[] = {{{-1, 0.1f, 0}, "OnRightWall"}, {{1, 0, 0}, "OnLeftWall"},
                                                     {{1, 0.2f, 0}, "OnFloor"},      {{0.3f, -1, 0}, "OnCeilng"},
                                                     {{0.4f, -1, 0}, "OnFloor"},     {{}, "OnFloor"}};
    for (const auto& [normal, pose] : cases)
        EXPECT_EQ(Implementations::AI::CommonEnemyAttackState::PoseFor(Normalized(normal)), pose) << normal.x;
}

TEST(Leapers, TheDetectorNamesTheNearestLivingOneAndThenKeepsItsLastAnswer)
{
    LevelGame game(4, {}, LevelGame::EmptyRoom(4, R"(
- {template: Ruins/Pillar, position: [-1.5, 2, 0]}
- {name: Far, template: Enemies/Leaper, position: [4, 0.75, 0]}
- {name: Near, template: Enemies/Leaper, position: [1, 0.75, 0]}
)"));
    EnemyDetector& detector = game.Hero().GetEnemyDetector();
    // Each round kills the enemy just named. The third finds nobody alive, and the detector
    // repeats Far although it is dead, so a caller cannot take the answer for a living enemy.
    for (const char* expected : {"Near", "Far", "Far"})
    {
        const Ref<Enemy> closest = detector.GetClosestEnemy();
        EXPECT_EQ(closest->GetGameObject().Name(), expected);
        closest->RequireComponent<Health>().ChangeHealth(-1, nullptr);
    }
}

} // namespace
