/*
 * Checks the animator helpers on small scenes: a float eased by a routine, speed and direction
 * turned into animator parameters, and clip events that run calls chosen by index.
 */
#include "Game/Tools/Animation/AnimatorTools.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

TEST(AnimatorTools, SettingFloatMovesAtItsSpeedAndLandsOnTheTarget)
{
    TestWorld world;
    world.Load("- {name: Actor, template: Rigs/Humanoid, Animator: {controller: Humanoid/Basic}}");
    auto& animator = world.Find<Animator>("Actor");
    animator.StartRoutine(AnimatorTools::SettingFloat(animator, "MovementVelocity", 0.95f, 2));
    world.RunFrames(14);
    EXPECT_NEAR(animator.GetFloat("MovementVelocity"), 0.5, 0.04);
    world.RunSeconds(1);
    // Compared exactly, so the last step has to stop on 0.95 and not pass it.
    EXPECT_EQ(animator.GetFloat("MovementVelocity"), 0.95f);
}

TEST(AnimatorTools, MovementValues)
{
    // Speed 2, the first argument, gives 0.5 and speed 1 half of that; 7 is above the second
    // argument, 6, and gives 1.
    for (const auto [speed, value] : {std::pair{0.0f, 0.0f}, {1, 0.25f}, {2, 0.5f}, {3, 0.75f}, {7, 1}})
        EXPECT_EQ(AnimatorTools::GetAnimatorMovementParam(2, 6, speed), value) << speed;

    TestWorld world;
    world.Load("- {name: Actor, rotation: [0, -90, 0]}");
    // The height is dropped, the turn of -90 degrees makes (-3, 0, 3) into (3, 0, 3) in the
    // actor's space, and scaling to length 1 gives 0.707.
    EXPECT_EQ(AnimatorTools::GetAnimatorMovementDirection(world.Find("Actor").GetTransform(), {-3, 1, 3}, 0),
              Vector3(0.707f, 0, 0.707f));
}

TEST(AnimationEventsContainer, AClipRunsTheCallsAtItsEventsIndex)
{
    TestWorld world;
    world.Load(R"(
- name: Actor
  Animator: {controller: {states: {Only: {clip: {events: [{time: 0.1, call: InvokeEvent, int: 1}]}}}}}
  AnimationEventsContainer: {animationEvents: [[./A GameObject.SetActive false], [./B GameObject.SetActive false]]}
  children: [{name: A}, {name: B}]
)");
    // The event carries 1, and calls count from 0, so B is switched off and A stays.
    world.RunSeconds(0.2f);
    EXPECT_TRUE(world.Find("A").IsActiveSelf());
    EXPECT_FALSE(world.Find("B").IsActiveSelf());
}
