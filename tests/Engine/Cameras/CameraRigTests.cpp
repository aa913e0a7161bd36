/*
 * Checks where the rig puts the camera as virtual cameras change priority, follow a target, track
 * a group or are held inside a room. The fixture puts an Eye with a one-second blend and a Hero
 * into each scene; a test adds its own views, moves things, runs frames and reads the position of
 * the Eye. The two small components stand in for a late change of zoom and for motion driven by
 * physics.
 */
#include "Support/TestWorld.h"

#include "Engine/Cameras/CameraRig.h"
#include "Engine/Cameras/TargetGroup.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"

#include <gtest/gtest.h>

namespace
{

// Widens the view in the last stage, so the bounds have to hold for the size after this change.
struct WideningExtension : CameraExtension
{
    void PostStageCallback(VirtualCamera& /*camera*/, CameraStage stage, CameraState& state, float /*delta*/) override
    {
        if (stage == CameraStage::Finalize)
            state.orthographicSize += extra;
    }

    float extra = 0;
};

struct PhysicsDrifter : Component
{
    void FixedUpdate() override
    {
        // One unit per second of game time, applied in fixed steps and not once per drawn frame.
        GetTransform().SetPosition(GetTransform().Position() + Axis3::Right * Time::Delta());
    }
};

class CameraRigTest : public testing::Test
{
protected:
    void Load(const std::string& yaml)
    {
        // The given YAML continues this list, so it must consist of top-level items. The frame
        // that follows lets the rig take up its first view.
        world.Load("- {name: Eye, Camera: {}, CameraRig: {blendTime: 1}}\n- {name: Hero}\n" + yaml);
        world.RunFrames(1);
    }

    void Put(std::string_view name, Vector3 position) { world.Find(name).GetTransform().SetPosition(position); }
    Vector3 Eye() const { return world.Find("Eye").GetTransform().Position(); }

    TestWorld world;
};

} // namespace

TEST_F(CameraRigTest, BlendsToTheHighestPriorityWithoutJumpsEvenWhenInterrupted)
{
    Load(R"(
- {name: Near, VirtualCamera: {priority: 10, follow: /Hero}}
- {name: Far, position: [30, 0, -30], rotation: [0, -45, 0], VirtualCamera: {orthographicSize: 4}}
)");
    EXPECT_EQ(Eye(), Vector3(0, 0, -20));

    // Each priority lasts 30 frames, half of the blend, so every later switch interrupts one still
    // under way.
    for (const int priority : {20, 0, 20})
    {
        world.Find<VirtualCamera>("Far").SetPriority(priority);
        for (int frame = 0; frame < 30; ++frame)
        {
            const Vector3 before = Eye();
            world.RunFrames(1);
            // The two views are about 31.6 apart, a mean of 0.53 per frame over a full blend. A
            // limit of 1 leaves room for easing but not for a jump.
            ASSERT_LT(glm::distance(before, Eye()), 1);
        }
    }
    world.RunSeconds(0.6f);
    EXPECT_EQ(Eye(), Vector3(30, 0, -30));
    EXPECT_EQ(world.Find<Camera>("Eye").OrthographicSize(), 4);
    EXPECT_LT(Angle(world.Find("Eye").GetTransform().Forward(), -Eye()), 0.1f);

    world.Find("Far").Destroy();
    world.RunSeconds(1.1f);
    EXPECT_EQ(Eye(), Vector3(0, 0, -20));
}

TEST_F(CameraRigTest, CatchesUpToTheEdgeOfTheDeadZoneInRealTime)
{
    Load("- {name: View, VirtualCamera: {follow: /Hero, damping: 1, deadZone: [4, 4]}}");
    Time::SetScale(0.1f);
    // The dead zone reaches 2 to each side, so y = 1.9 moves nothing and x = 12 asks for 10. In
    // one real second about 95 percent of that is covered, although only 0.1 s of game time
    // passes.
    Put("Hero", {12, 1.9f, 0});
    world.RunSeconds(1);
    EXPECT_NEAR(Eye().x, 9.5f, 0.05f);
    EXPECT_EQ(Eye().y, 0);
}

TEST_F(CameraRigTest, FollowsPhysicsMotionEvenlyInSlowMotion)
{
    Load("- {name: View, VirtualCamera: {follow: /Hero}}");
    world.Find("Hero").AddComponent<PhysicsDrifter>();
    Time::SetScale(0.2f);
    world.RunFrames(30);
    for (int frame = 0; frame < 30; ++frame)
    {
        const float before = Eye().x;
        world.RunFrames(1);
        // At a fifth of normal speed the hero gains 0.2 / 60 per frame on average, and the camera
        // must show that in each frame even though the hero moves in fixed steps.
        ASSERT_NEAR(Eye().x - before, 0.2f / 60, 0.0001f);
    }
}

TEST_F(CameraRigTest, AGroupIsItsWeightedLivingMembers)
{
    Load(R"(
- {name: Blade, position: [8, 0, 0]}
- {name: Group, TargetGroup: {members: [{target: /Hero}, {target: /Blade, weight: 3}]}}
- {name: View, VirtualCamera: {follow: /Group}}
)");
    auto& group = world.Find<TargetGroup>("Group");
    world.RunFrames(1);
    // The hero at 0 weighs 1 and the blade at 8 weighs 3: 8 * 3 / 4 = 6.
    EXPECT_EQ(Eye().x, 6);

    group.SetMemberTarget(0, nullptr);
    world.Find("Blade").Destroy();
    world.RunFrames(3);
    // Without the hero the blade alone puts the group at 8, and it stays there once no member is
    // left.
    EXPECT_EQ(Eye().x, 8);

    group.SetMemberTarget(0, &world.Find("Hero").GetTransform());
    world.RunFrames(1);
    EXPECT_EQ(Eye().x, 0);
}

TEST_F(CameraRigTest, TheViewStaysInTheRoomAtEveryAspectAndZoom)
{
    Load(R"(
- {name: Room, position: [5, 20, 0], CameraBounds: {size: [16, 40]}}
- {name: View, rotation: [10, 0, 0], VirtualCamera: {follow: /Hero, bounds: /Room, minWidth: 11}}
)");
    auto& zoom = world.Find("View").AddComponent<WideningExtension>();
    const auto& camera = world.Find<Camera>("Eye");
    for (const int height : {960, 1260})
    {
        GetSystem<Screen>().SetWindowSize(540, height);
        for (const float extra : {0.0f, 3.0f, NAN})
        {
            SCOPED_TRACE(fmt::format("height {}, extra {}", height, extra));
            zoom.extra = extra;
            // Far beyond the lower right corner, so the bounds and not the hero decide where the
            // view ends.
            Put("Hero", {100, -100, 0});
            world.RunFrames(1);
            // A minimum width of 11 means half a width of 5.5, whatever the window's shape; the
            // NaN zoom must meet it as well.
            EXPECT_GE(camera.OrthographicSize() * camera.Aspect(), 5.499f);
            // The room spans x from -3 to 13 and y from 0 to 40. Its lower right corner must
            // coincide with that of the view, while the upper left one lies on or outside the
            // view's edge.
            const Vector3 bottomRight = camera.WorldToViewportPoint({13, 0, 0});
            const Vector3 topLeft = camera.WorldToViewportPoint({-3, 40, 0});
            EXPECT_NEAR(bottomRight.x, 1, 0.001f);
            EXPECT_NEAR(bottomRight.y, 0, 0.001f);
            EXPECT_LT(topLeft.x, 0.001f);
            EXPECT_GT(topLeft.y, 0.999f);
        }
    }
}
