/*
 * Runs the physics world against small scenes and compares the outcome with values worked out by
 * hand. Scenes are loaded as text, bodies are pushed or moved, frames are run, and a logging
 * component turns each contact into a short text that tests compare in order. The later tests use
 * ragdolls whose hit boxes rest outside the broad phase, and check that rays, overlaps, triggers
 * and fast bodies still find them.
 */
#include "Support/TestWorld.h"

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Ragdoll/Puppet.h"

#include <gtest/gtest.h>

namespace
{

// Writes each event as "what name;", so that one string shows which contacts came and in what
// order. It keeps the contact and impulse of the latest collision only, and passes the other party
// to react, which tests use to interfere from inside a callback.
class ContactLog : public Component, public IContactListener
{
public:
    void OnCollisionEnter(const Collision& collision) override
    {
        // Relies on a collision bringing at least one contact. Both values are stored before Note
        // runs, so react can already read them.
        contact = collision.contacts[0];
        impulse = collision.impulse;
        Note("hit", collision.other);
    }

    void OnTriggerEnter(Collider& other) override { Note("enter", other.GetGameObject()); }
    void OnTriggerExit(Collider& other) override { Note("exit", other.GetGameObject()); }

    std::string text;
    ContactPoint contact;
    Vector3 impulse;
    std::function<void(GameObject& other)> react;

private:
    void Note(std::string_view what, GameObject& other)
    {
        // The text grows before react is called, so react sees the current event in it.
        text += fmt::format("{} {};", what, other.Name());
        if (react)
            react(other);
    }
};

class PhysicsTest : public testing::Test
{
protected:
    // The scenes name ContactLog, so it has to be registered before any of them is loaded.
    PhysicsTest() { world.Register<ContactLog>(); }

    // Puts the floor's top at y = 0. The text given must be list entries without indentation, as
    // it is joined to the floor's own entry.
    void LoadOnFloor(const std::string& yaml)
    {
        world.Load("- {name: Floor, position: [0, -0.5, 0], layer: Environment, BoxCollider: {size: [80, 1, 80]}}\n" +
                   yaml);
    }

    Rigidbody& Body(std::string_view name) const { return world.Find<Rigidbody>(name); }
    ContactLog& Heard(std::string_view name) const { return world.Find<ContactLog>(name); }
    Transform& Place(std::string_view name) const { return world.Find(name).GetTransform(); }

    TestWorld world;
};

TEST_F(PhysicsTest, AFastBladeMissesNoThinTriggerAndBouncesOffAThinWall)
{
    // The wall's near face is at 4 - 0.1 = 3.9, and the sheet covers x from 1.9 to 2.1. The
    // blade's material sets the outcome by itself: no friction, and the larger bounciness wins, so
    // 0.8 holds whatever the wall has.
    world.Load(R"(
- {name: Wall, position: [4, 0, 0], BoxCollider: {size: [0.2, 40, 4]}}
- {name: Sheet, position: [2, 0, 0], BoxCollider: {size: [0.2, 40, 4], isTrigger: true}}
- name: Blade
  Rigidbody: {useGravity: false, constraints: {position: z, rotation: xyz}}
  BoxCollider:
    size: [0.7, 0.08, 0.08]
    material: {friction: 0, frictionCombine: Minimum, bounciness: 0.8, bounceCombine: Maximum}
  ContactLog: {}
)");
    Rigidbody& blade = Body("Blade");
    for (const float scale : {1.0f, 0.4f})
    {
        Time::SetScale(scale);
        // The step shrinks with the time scale, so slow motion gets finer steps. Even so, at speed
        // 60 the blade covers 1.2 or 0.48 in a step, more than the 0.2 of the sheet.
        Time::SetFixedStep(0.02f * scale);
        for (int shot = 0; shot < 60; ++shot)
        {
            const float speed = std::array{15.0f, 30.0f, 60.0f}.at(shot % 3);
            const Vector3 velocity = AngleAxis(Random().Range(-45.0f, 45.0f), Axis3::Forward) * Axis3::Right * speed;
            SCOPED_TRACE(fmt::format("scale {}, speed {}, shot {}", scale, speed, shot));
            Heard("Blade").text.clear();
            blade.SetPosition({Random().Range(-1.0f, 1.0f), 0, 0});
            // The first twelve shots stand the blade upright, with only 0.08 of it along x, which
            // makes it easiest to miss something thin. The others take a random angle.
            Place("Blade").SetRotation(Euler({0, 0, shot < 12 ? 90 : Random().Range(0.0f, 360.0f)}));
            blade.SetVelocity(velocity);
            // Ends once the blade has turned back and is at x = 1 or less, where its half length
            // of 0.35 is clear of the sheet. The frame limit stops a blade that never returns.
            for (int frame = 0; frame < 200 && (blade.Velocity().x > 0 || blade.Position().x > 1); ++frame)
                world.RunFrames(1);

            // The whole text is compared, so a missed, doubled or misplaced event fails as well.
            ASSERT_EQ(Heard("Blade").text, "enter Sheet;exit Sheet;hit Wall;enter Sheet;exit Sheet;");
            EXPECT_NEAR(blade.Velocity().x, -0.8f * velocity.x, 0.02f * speed);
            EXPECT_NEAR(blade.Velocity().y, velocity.y, 0.02f * speed);
            EXPECT_NEAR(Heard("Blade").contact.normal.x, -1, 0.001f);
            EXPECT_NEAR(Heard("Blade").contact.point.x, 3.9f, 0.001f);
            // Going from v to -0.8 v is a change of -1.8 v, which is also the impulse for a mass
            // of 1.
            EXPECT_NEAR(Heard("Blade").impulse.x, -1.8f * velocity.x, 0.02f * speed);
        }
    }
}

TEST_F(PhysicsTest, RemovingEitherPartyInsideACallbackIsHarmless)
{
    // The bits of variant choose the case: 1 makes the target a trigger, 2 removes the ball and
    // not the target, 4 destroys and does not just deactivate. Variant 5, for example, destroys a
    // trigger target.
    for (int variant = 0; variant < 8; ++variant)
    {
        world.Load(fmt::format(R"(
- {{name: Target, position: [2, 0, 0], Rigidbody: {{useGravity: false}}, BoxCollider: {{isTrigger: {}}}, ContactLog: {{}}}}
- {{name: Ball, Rigidbody: {{useGravity: false}}, SphereCollider: {{}}, ContactLog: {{}}}}
)",
                               (variant & 1) != 0));
        int calls = 0;
        Heard("Target").react = [&](GameObject& ball)
        {
            ++calls;
            GameObject& victim = (variant & 2) != 0 ? ball : world.Find("Target");
            (variant & 4) != 0 ? victim.Destroy() : victim.SetActive(false);
        };
        Body("Ball").SetVelocity({30, 0, 0});
        world.RunFrames(20);
        // An exit would call react too, so only the lower bound is certain.
        EXPECT_GE(calls, 1) << variant;
        // The lambda refers to calls, which ends with this pass, so a target that outlived the
        // ball must let go of it before the next load.
        Heard((variant & 2) != 0 ? "Target" : "Ball").react = nullptr;
    }
}

TEST_F(PhysicsTest, TheCollidersOfOneBodyKeepTheirOwnLayerAndTriggerFlag)
{
    // The cart's body has two colliders: Edge, a solid box on the Blade layer, and Feeler, a small
    // trigger below it. Edge falls through the ledge on the Player layer while Feeler still
    // notices it.
    LoadOnFloor(R"(
- {name: Ledge, position: [0, 2, 0], layer: Player, BoxCollider: {size: [9, 0.2, 9]}}
- name: Cart
  position: [0, 4, 0]
  Rigidbody: {constraints: {rotation: xyz}}
  ContactLog: {}
  children:
    - {name: Edge, layer: Blade, BoxCollider: {}, ContactLog: {}}
    - {name: Feeler, position: [0, -1, 0], SphereCollider: {radius: 0.1, isTrigger: true}}
)");
    world.Find("Floor").AddComponent<ContactLog>();
    world.RunSeconds(4);
    EXPECT_NEAR(Body("Cart").Position().y, 0.5f, 0.03f);
    EXPECT_TRUE(Body("Cart").IsSleeping());
    // The body hears the events of both colliders, and Edge only its own. The floor in turn hears
    // of the collider's object for a trigger and of the body's object for a collision.
    EXPECT_EQ(Heard("Cart").text, "enter Ledge;exit Ledge;enter Floor;hit Floor;");
    EXPECT_EQ(Heard("Edge").text, "hit Floor;");
    EXPECT_EQ(Heard("Floor").text, "enter Feeler;hit Cart;");

    // The floor now has the ledge's layer, which Edge passes through, so the sleeping cart must
    // wake and fall.
    world.Find("Floor").SetLayer(NameToLayer("Player"));
    world.RunSeconds(1);
    EXPECT_LT(Body("Cart").Position().y, -2) << "a sleeper wakes when its support is taken away";
}

TEST_F(PhysicsTest, ForcesFollowTheirModeAndBadValuesAreIgnored)
{
    world.Load(
        "- {name: Ball, Rigidbody: {mass: 2, useGravity: false, constraints: {position: z}}, SphereCollider: {}}");
    Rigidbody& ball = Body("Ball");
    // A push of 10 on mass 2 with a step of 0.02: a force gives 10 / 2 * 0.02 = 0.1 and an
    // acceleration 10 * 0.02 = 0.2. An impulse gives 10 / 2 = 5, and a velocity change the full
    // 10.
    const std::pair<ForceMode, float> gains[] = {{ForceMode::Force, 0.1f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 5},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, gain] : gains)
    {
        ball.SetVelocity({40, 0, 0}); // fast, so that the step is split
        // The push along z must come to nothing, because that axis is constrained.
        ball.AddForce({0, 10, 10}, mode);
        ball.AddForce({NAN, 0, 0}, mode);
        ball.AddTorque({INFINITY, 0, 0}, mode);
        ball.AddExplosionForce(NAN, {}, 0, 1, mode);
        world.RunFrames(5);
        EXPECT_LT(glm::distance(ball.Velocity(), Vector3(40, gain, 0)), 0.001f);
    }

    ball.SetVelocity({});
    // The ball's surface is 2 away, its centre 2.5 less the radius of 0.5. Half of the reach of 4
    // leaves half of the strength, so an impulse of 4 on mass 2 gives 2.
    ball.AddExplosionForce(8, ball.Position() - Vector3(2.5f, 0, 0), 4, 0, ForceMode::Impulse);
    EXPECT_NEAR(ball.Velocity().x, 2, 0.001f);
    ball.AddTorque({0, 0, 1}, ForceMode::Impulse);
    // A sphere's inertia is 0.4 * 2 * 0.5 * 0.5 = 0.2, so a turning impulse of 1 gives 5.
    EXPECT_NEAR(ball.AngularVelocity().z, 5, 0.001f);
    // A scale of zero leaves the collider without size, and the ball must still keep its speed.
    Place("Ball").SetLocalScale({});
    world.RunFrames(5);
    EXPECT_NEAR(ball.Velocity().x, 2, 0.001f);
}

TEST_F(PhysicsTest, QueriesSeeWhatWasMovedOrResizedAMomentAgo)
{
    LoadOnFloor(R"(
- {name: Stand, children: [{name: Post, position: [5, 1, 0], CapsuleCollider: {}}]}
- {name: Ghost, position: [2, 1, 0], layer: IgnoreRaycast, SphereCollider: {}}
)");
    // Gives -1 when nothing is hit, a value no hit can have. No frame runs anywhere in this test,
    // so each query has to take in the changes made just before it.
    const auto distance = [](Vector3 from, Vector3 direction, LayerMask mask = Physics::DefaultRaycastLayers)
    { return Physics::Raycast(from, direction, INFINITY, mask).value_or(RaycastHit{.distance = -1}).distance; };
    EXPECT_FLOAT_EQ(distance({0, 1, 0}, Axis3::Right), 4.5f);
    EXPECT_FLOAT_EQ(distance({0, 1, 0}, Axis3::Right, LayerMask::All()), 1.5f);
    EXPECT_FLOAT_EQ(distance({5, 9, 0}, -Axis3::Up), 7);
    // The post is passed over because the ray begins within it, and the floor 1 below is hit.
    EXPECT_FLOAT_EQ(distance({5, 1, 0}, -Axis3::Up), 1) << "it starts inside the post";
    EXPECT_EQ(distance({0, 1, 0}, {}), -1);
    Place("Stand").SetPosition({1, 0, 0});
    EXPECT_FLOAT_EQ(distance({0, 1, 0}, Axis3::Right), 5.5f);
    world.Find<CapsuleCollider>("Post").SetRadius(1);
    EXPECT_FLOAT_EQ(distance({0, 1, 0}, Axis3::Right), 5);

    std::vector<Collider*> found;
    // The box has half sizes of 0, 1 and 0, so it is an upright line. Centred at 0.9 it reaches
    // 0.1 into the floor, and at 1.1 it ends 0.1 above it.
    Physics::OverlapBox({0, 0.9f, 0}, {0, 1, 0}, {}, LayerMask::All(), found);
    EXPECT_EQ(found, std::vector{&world.Find<Collider>("Floor")});
    Physics::OverlapBox({0, 1.1f, 0}, {0, 1, 0}, {}, LayerMask::All(), found);
    EXPECT_TRUE(found.empty());
    // Ghost is only 1.5 away and within reach, so it is the mask that keeps it out. The comparison
    // also fixes the order of the results.
    Physics::OverlapSphere({4, 1, 0}, 1.6f, Physics::DefaultRaycastLayers, found);
    EXPECT_EQ(found, (std::vector{&world.Find<Collider>("Floor"), &world.Find<Collider>("Post")}));
}

TEST_F(PhysicsTest, AKinematicBodyEntersStaticTriggersAndShovesSleepers)
{
    LoadOnFloor(R"(
- {name: Gate, position: [2, 1, 0], BoxCollider: {isTrigger: true}}
- {name: Crate, position: [4, 0.5, 0], Rigidbody: {}, BoxCollider: {}}
- {name: Ram, position: [0, 0.6, 0], Rigidbody: {isKinematic: true}, BoxCollider: {}, ContactLog: {}}
)");
    // Gives the crate time to fall asleep, so that the ram has to wake it.
    world.RunSeconds(3);
    for (int frame = 0; frame < 100; ++frame)
    {
        Body("Ram").MovePosition(Body("Ram").Position() + Vector3(0.05f, 0, 0));
        world.RunFrames(1);
    }
    EXPECT_TRUE(Heard("Ram").text.starts_with("enter Gate;")) << Heard("Ram").text;
    // The ram ends at x = 5 with its front at 5.5, so the crate's centre must have been pushed to
    // about 6.
    EXPECT_GT(Body("Crate").Position().x, 5.9f);
}

TEST_F(PhysicsTest, JointsHoldUntilWhatTheyHangFromIsGone)
{
    // Bob's spring names no other body, so it hangs from the place where Bob started.
    world.Load(R"(
- {name: Hook, Rigidbody: {isKinematic: true}}
- {name: Sign, position: [2, 0, 0], Rigidbody: {}, BoxCollider: {}, FixedJoint: {connectedBody: /Hook}}
- {name: Bob, position: [9, 0, 0], Rigidbody: {}, SphereCollider: {}, SpringJoint: {spring: 20, damper: 4}}
)");
    world.RunSeconds(4);
    EXPECT_LT(glm::distance(Body("Sign").Position(), Vector3(2, 0, 0)), 0.05f);
    // At rest the spring's pull equals the weight: 9.81 / 20 is about 0.49 below the start for a
    // mass of 1.
    EXPECT_NEAR(Body("Bob").Position().y, -9.81f / 20, 0.1f);
    world.Find("Hook").Destroy();
    world.RunSeconds(1);
    EXPECT_LT(Body("Sign").Position().y, -3);
}

TEST_F(PhysicsTest, ACharacterLandsSlidesAlongWallsAndEntersTriggers)
{
    LoadOnFloor(R"(
- {name: Wall, position: [3, 1, 0], BoxCollider: {size: [0.2, 2, 40]}}
- {name: Zone, position: [2, 1, 6], SphereCollider: {isTrigger: true}, ContactLog: {}}
- {name: Walker, position: [0, 1, 0], CharacterController: {center: [0, 1, 0]}}
)");
    auto& walker = world.Find<CharacterController>("Walker");
    std::string hits;
    walker.OnControllerColliderHit.Subscribe(&world, [&](const ControllerColliderHit& hit)
                                             { hits += hit.collider.GetGameObject().Name(); });
    // From y = 1 this leaves the feet 0.5 above the floor. The next move asks for far more than
    // that and must end on the floor.
    walker.Move({0, -0.5f, 0});
    EXPECT_FALSE(walker.IsGrounded());
    walker.Move({0, -3, 0});
    EXPECT_TRUE(walker.IsGrounded());
    walker.Move({6, 0, 6});
    world.RunFrames(3);
    // The wall's face is at 2.9 and the walker's radius is 0.5, so x stops at 2.4 while z gets its
    // full 6.
    EXPECT_LT(glm::distance(Place("Walker").Position(), Vector3(2.4f, 0, 6)), 0.02f);
    EXPECT_TRUE(hits.starts_with("Floor") && hits.ends_with("Wall")) << hits;
    EXPECT_EQ(Heard("Zone").text, "enter Walker;");
}

// A frozen body stands still, so its box is not placed again while a fast body comes at it.
TEST_F(PhysicsTest, HitBoxesThatStandStillAreFoundByAFastBody)
{
    LoadOnFloor(R"(
- {name: Statue, template: Rigs/Ragdoll, rotation: [0, 90, 0]}
- {name: Dart, position: [-30, 1, 0], Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.1}, ContactLog: {}}
)");
    world.Find<Puppet>("Puppet").Freeze();
    world.RunFrames(5);
    Body("Dart").SetVelocity({40, 0, 0});
    world.RunSeconds(1.5f);
    EXPECT_NE(Heard("Dart").text.find("hit "), std::string::npos) << Heard("Dart").text;
    // Without the statue the dart would be at x = 30 by now, so a place left of 0 means that it
    // was stopped.
    EXPECT_LT(Place("Dart").Position().x, 0);
}

// Hit boxes that nothing could meet are kept out of the broad phase; each way of meeting one must bring it back in
// time.
TEST_F(PhysicsTest, HitBoxesThatMovedUnseenAreFoundByRaysTriggersAndBodies)
{
    LoadOnFloor(R"(
- {name: Walker, template: Rigs/Ragdoll, layer: Enemy, rotation: [0, 90, 0]}
- {name: Guard, template: Rigs/Ragdoll, position: [0, 5, 20], rotation: [0, 90, 0]}
- {name: Gate, position: [10, 1, 0], BoxCollider: {size: [0.5, 4, 4], isTrigger: true}, ContactLog: {}}
- {name: Dart, position: [-30, 1, 0], Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.1}, ContactLog: {}}
- {name: Arrow, layer: Projectile, position: [-30, 1.4, 0], Rigidbody: {useGravity: false},
   SphereCollider: {radius: 0.1}, ContactLog: {}}
)");
    world.RunFrames(5);
    Transform& walker = Place("Walker");
    const LayerMask enemy = LayerMask::Of(NameToLayer("Enemy"));

    walker.SetPosition({-5, 0, 0});
    // Read right after the jump with no frame between, so the ray below needs the hit boxes
    // brought to their new places by the query itself.
    const Vector3 head = Place("HeadMuscle").Position();
    const auto hit = Physics::Raycast(head + Axis3::Up * 3.0f, -Axis3::Up, 3, enemy);
    ASSERT_TRUE(hit) << "a ray right after a jump of the whole character";
    EXPECT_EQ(hit->collider->GetGameObject().Name(), "HeadMuscle");
    std::vector<Collider*> found;
    // The same small sphere is first tried 8 units to the side, which shows that the overlap does
    // not simply return every limb.
    Physics::OverlapSphere(Place("LeftFootMuscle").Position() + Vector3(0, 0, 8), 0.05f, enemy, found);
    EXPECT_TRUE(found.empty());
    Physics::OverlapSphere(Place("LeftFootMuscle").Position(), 0.05f, enemy, found);
    EXPECT_FALSE(found.empty()) << "an overlap right after the jump";

    // Two hundred steps of 0.1 take the walker from x = -5 to 15, through the gate at 10.
    for (int frame = 0; frame < 200; ++frame)
    {
        walker.SetPosition(walker.Position() + Axis3::Right * 0.1f);
        world.RunFrames(1);
    }
    EXPECT_NE(Heard("Gate").text.find("Muscle"), std::string::npos) << "a walk into a trigger: " << Heard("Gate").text;

    walker.SetPosition({0, 0, 0});
    Body("Dart").SetVelocity({40, 0, 0});
    world.RunSeconds(1.5f);
    EXPECT_NE(Heard("Dart").text.find("hit "), std::string::npos) << "a fast body right after a jump";
    EXPECT_LT(Place("Dart").Position().x, 0);

    // Enemies let projectiles through, until these limbs change their layer while they are out.
    Body("Arrow").SetVelocity({40, 0, 0});
    world.RunSeconds(1);
    // A second at speed 40 takes the arrow from -30 to about 10, past the walker at 0.
    EXPECT_GT(Place("Arrow").Position().x, 0) << "passes through";
    Body("Arrow").SetVelocity({});
    Place("Arrow").SetPosition({-30, 1.4f, 0});
    // Lets the arrow settle at its start before the layers change, so the second flight differs
    // from the first only in the limbs' layer.
    world.RunFrames(1);
    for (const Ref<Muscle>& muscle : world.Find<Puppet>("Puppet").Muscles())
        muscle->GetGameObject().SetLayer(0);
    world.RunFrames(1);
    Body("Arrow").SetVelocity({40, 0, 0});
    world.RunSeconds(1.5f);
    EXPECT_NE(Heard("Arrow").text.find("hit "), std::string::npos) << "a limb that changed its layer while out";
    EXPECT_LT(Place("Arrow").Position().x, 0);

    // Up in the air, nothing but the other is near either. Limbs that are out do not see each other in the broad
    // phase; the boxes of their characters do.
    GameObject& guard = world.Find("Guard");
    // As triggers, the guard's limbs report the walker's limbs without pushing them away.
    for (Collider* collider : guard.GetComponentsInChildren<Collider>())
        collider->SetTrigger(true);
    GameObject& guardHead = *guard.FindDescendant("HeadMuscle");
    const ContactLog& guardHeard = guardHead.AddComponent<ContactLog>();
    world.RunFrames(5);
    walker.SetPosition(guard.GetTransform().Position());
    world.RunFrames(2);
    EXPECT_NE(guardHeard.text.find("enter HeadMuscle"), std::string::npos) << "two characters: " << guardHeard.text;
}

// Limbs left out hear nothing of their own transforms: the moves of their character, and a pose that the puppet
// follows, must still bring them back. Up in the air, none of them stays in.
TEST_F(PhysicsTest, HitBoxesLeftOutAreFoundWhereverTheirCharacterOrTheirBonesTookThem)
{
    LoadOnFloor("- {name: Walker, template: Rigs/Ragdoll, layer: Enemy, position: [0, 5, 0], rotation: [0, 90, 0]}");
    world.RunFrames(5);
    // Shoots down from 3 above the head's current place, so it is true only if the head's collider
    // is where its transform says.
    const auto headIsHit = [&]
    {
        const Vector3 head = Place("HeadMuscle").Position();
        const auto hit = Physics::Raycast(head + Axis3::Up * 3.0f, -Axis3::Up, 3, LayerMask::Of(NameToLayer("Enemy")));
        return hit && hit->collider->GetGameObject().Name() == "HeadMuscle";
    };

    // A search far off catches up with the pose that the puppet last followed.
    EXPECT_FALSE(Physics::Raycast({50, 50, 50}, -Axis3::Up, 1));
    Place("Walker").SetPosition({0, 5, 6});
    EXPECT_TRUE(headIsHit()) << "right after a jump of the whole character";
    world.RunFrames(5);
    Transform& hips = Place("Hips");
    // Moves the hips and not the character, from z = 6 to about 10. The frames that follow give
    // the muscles time to reach the new pose, which the check for z above 9 confirms.
    hips.SetPosition(hips.Position() + Vector3(0, 0, 4));
    world.RunFrames(30);
    ASSERT_GT(Place("HeadMuscle").Position().z, 9);
    EXPECT_TRUE(headIsHit()) << "after its bones alone moved";
}

// However fast a body comes, it meets hit boxes that rest out of the broad phase where it would meet them if they never
// did. A character with a simulated limb keeps all its limbs in, which gives the meeting to compare with.
TEST_F(PhysicsTest, AFastBodyMeetsRestingHitBoxesWhereItWouldMeetHitBoxesThatNeverRest)
{
    struct Shot
    {
        bool triggers = false; ///< Triggers are aimed at an arm, solids at the head.
        float height = 0;      ///< Of the character, whose box on the floor always has a pair, and in the air none.
        float speed = 0;
        float startX = 0; ///< Where it is at the start of each step, and so how much of one is left at the box.
    };
    struct Meeting
    {
        std::string text;
        float x = 0; ///< Of the body, when it heard of its first meeting.
    };
    // Plays one shot in a fresh scene and returns what the dart heard. Both kinds of run load the
    // same scene, anchor included, so the only difference between them is whether the anchor is
    // made a limb of the statue.
    const auto shoot = [&](const Shot& shot, bool resting)
    {
        // Aims at an arm, 1 above the feet and 0.45 to the side, or at the head, 1.6 above the
        // feet.
        const Vector3 start(shot.startX, shot.height + (shot.triggers ? 1 : 1.6f), shot.triggers ? 0.45f : 0);
        LoadOnFloor(fmt::format(R"(
- {{name: Statue, template: Rigs/Ragdoll, position: [0, {}, 0], rotation: [0, 90, 0]}}
- {{name: Anchor, position: [0, 12, 0], Rigidbody: {{useGravity: false, constraints: {{position: xyz, rotation: xyz}}}},
   SphereCollider: {{radius: 0.05}}}}
- {{name: Dart, position: [{}, {}, {}], Rigidbody: {{useGravity: false}}, SphereCollider: {{radius: 0.1}},
   ContactLog: {{}}}}
)",
                                shot.height, start.x, start.y, start.z));
        GameObject& statue = world.Find("Statue");
        for (Collider* collider : statue.GetComponentsInChildren<Collider>())
            collider->SetTrigger(shot.triggers);
        // The anchor is a simulated body held still high above, so as a limb it keeps the statue's
        // hit boxes in without touching the dart.
        if (!resting)
            Body("Anchor").SetLimbOf(statue);
        world.RunFrames(5);

        Meeting meeting;
        ContactLog& log = Heard("Dart");
        log.react = [&](GameObject& /*other*/)
        {
            // Note adds to the text before it calls react, so a single semicolon means that this
            // is the first meeting.
            if (std::ranges::count(log.text, ';') == 1)
                meeting.x = Place("Dart").Position().x;
        };
        Rigidbody& dart = Body("Dart");
        dart.SetVelocity({shot.speed, 0, 0});
        // Ends when the dart has passed the statue, has been stopped or turned back, or has used
        // up its frames.
        for (int frame = 0; frame < 120 && dart.Position().x < 3 && dart.Velocity().x > 0; ++frame)
            world.RunFrames(1);
        meeting.text = log.text;
        return meeting;
    };
    const auto compare = [&](const Shot& shot)
    {
        SCOPED_TRACE(fmt::format("{} at height {}, {} m/s from {}", shot.triggers ? "triggers" : "solids", shot.height,
                                 shot.speed, shot.startX));
        const Meeting expected = shoot(shot, false);
        const Meeting met = shoot(shot, true);
        // Two runs that both met nothing would agree with each other, so the reference run must
        // have met something.
        ASSERT_FALSE(expected.text.empty());
        const auto first = [](const std::string& text) { return text.substr(0, text.find(';')); };
        EXPECT_EQ(first(met.text), first(expected.text)) << met.text;
        // In the same sub-step, each of which moves it 0.13 or more.
        EXPECT_NEAR(met.x, expected.x, 0.05f);
        // Triggers do not disturb the flight, so the whole text has to match. A solid hit changes
        // the course, so for solids only the first meeting is compared.
        if (shot.triggers)
            EXPECT_EQ(met.text, expected.text);
    };

    for (const bool triggers : {true, false})
    {
        for (const float height : {0.0f, 5.0f})
        {
            for (const float speed : {20.0f, 30.0f, 45.0f, 60.0f, 90.0f, 120.0f})
            {
                // Starting 0.07 further back shifts where each step ends in relation to the
                // statue, so the meeting falls at another point within a step.
                for (const float startX : {-6.0f, -6.07f})
                    compare({triggers, height, speed, startX});
            }
        }
    }
}

} // namespace
