/*
 * Plays short controllers, written inline as YAML, on a humanoid rig and checks the pose, the
 * parameters and the events that come out. The fixture is itself the test world: most tests call
 * Play, which loads the actor and gathers the text of its events in heard, then advance time by
 * frames and compare. Expected values follow from 60 frames to the second, so 15 frames are a
 * quarter of a second. Tests that need another scene, such as two rigs or a canvas, call Load
 * themselves.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/IAnimatable.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Tools/Animation/AnimatorEventsListener.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Counts how often the animator reports a change to its fields, and lets a test run code of its
// own in the middle of that report.
struct AnimatedLamp : Component, IAnimatable
{
    static void Describe(Type<AnimatedLamp>& type) { type.Field("color", &AnimatedLamp::color); }
    void OnAnimated() override
    {
        ++changes;
        if (onAnimated)
            onAnimated();
    }

    Color color;
    int changes = 0;
    std::function<void()> onAnimated;
};

class AnimatorTest : public testing::Test, public TestWorld
{
protected:
    // The controller text is inserted as an argument of the format string, so its own braces stay
    // single while those of the surrounding scene are doubled. A broken controller makes this
    // throw from Load.
    Animator& Play(const std::string& controller)
    {
        Register<AnimatedLamp>();
        Load(fmt::format("- {{name: Actor, template: Rigs/Humanoid, AnimatorEventsListener: {{}}, AnimatedLamp: {{}},"
                         " Animator: {{controller: {}}}}}",
                         controller));
        // A test may call Play several times, so text heard from the actor before is dropped.
        heard.clear();
        Find<AnimatorEventsListener>("Actor").OnEventReceived.Subscribe(this, [this](const std::string& text)
                                                                        { heard += text; });
        return Find<Animator>("Actor");
    }

    // Looks a bone up by name in the whole world, which suits scenes with a single rig.
    Transform& Bone(std::string_view name) const { return Find(name).GetTransform(); }

    std::string heard;
};

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheFrameLengthOrTimeScale)
{
    // Intro ends at 0.1 s, where b lies exactly on the exit. Strike is left at 0.05 s of its own
    // time, yet c at 0.09 s is still heard because the 0.06 s fade runs until 0.11 s. Loop plays
    // at double speed, so one pass takes 0.2 s.
    const std::string controller = R"({states: {
        Intro: {clip: {length: 0.1, events: [{time: 0, text: a}, {time: 0.1, text: b}]},
                transitions: [{to: Strike, exit: 1, fade: 0}]},
        Strike: {clip: {length: 0.1, events: [{time: 0.09, text: c}]}, transitions: [{to: Loop, exit: 0.5, fade: 0.06}]},
        Loop: {speed: 2, clip: {length: 0.4, loop: true, events: [{time: 0.2, text: d}, {time: 0.4, text: e}]}}}})";
    for (const auto [frames, scale] : {std::pair{800, 1.0f}, {48, 1.0f}, {7, 0.4f}, {16, 2.0f}, {1, 1.0f}})
    {
        // The speed cancels both frame count and time scale, so each run covers 0.8 s: with 48
        // frames at scale 1 it is 0.8 / 48 * 60 = 1. Loop starts at 0.15 s and gets 0.65 s, which
        // is 1.3 s of clip time, or three full passes of d and e.
        Play(controller).SetSpeed(0.8f / static_cast<float>(frames) / scale * 60);
        Time::SetScale(scale);
        RunFrames(frames);
        // While time stands still no event may be repeated.
        Time::SetScale(0);
        RunFrames(3);
        EXPECT_EQ(heard, "abcdedede") << frames << " frames";
    }
}

TEST_F(AnimatorTest, ABlendMixesItsNeighboursAndGivesEventsTheirWeights)
{
    // Hips.position is an offset from the rest pose, so a blend can be checked against the height
    // of the hips before it plays.
    Animator& animator = Play(R"({parameters: {Pace: float}, states: {Move: {blend: Pace, clips: {
        0: {loop: true, events: [{time: 0.5, text: idle}]},
        1: {loop: true, keys: {0: {Hips.position: [0, 1, 0]}}, events: [{time: 0.5, text: walk}]},
        2: {loop: true, keys: {0: {Hips.position: [0, 5, 0]}}, events: [{time: 0.5, text: run}]}}}}})");
    std::vector<float> weights;
    Find<AnimatorEventsListener>("Actor").OnEvent.Subscribe(this, [&](const AnimationEvent& event)
                                                            { weights.push_back(event.clipWeight); });
    const float rest = Bone("Hips").LocalPosition().y;

    // 1.25 lies a quarter of the way from walk at 1 to run at 2, hence weights of 0.75 and 0.25
    // and a height of 0.75 * 1 + 0.25 * 5 = 2. The idle clip has no share and its event stays
    // silent.
    animator.SetFloat("Pace", 1.25f);
    RunSeconds(1);
    EXPECT_EQ(heard, "walkrun");
    EXPECT_EQ(weights, (std::vector{0.75f, 0.25f}));
    EXPECT_NEAR(Bone("Hips").LocalPosition().y, rest + 2, 1e-4);

    // Ten steps of 0.01 s add up to the damping time of 0.1 s, so the gap of 1 between 1.25 and
    // 0.25 shrinks to exp(-1), about 0.37.
    for (int step = 0; step < 10; ++step)
        animator.SetFloat("Pace", 0.25f, 0.1f, 0.01f);
    EXPECT_NEAR(animator.GetFloat("Pace"), 0.25f + std::exp(-1.0f), 1e-4);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionWhichFades)
{
    Animator& animator = Play(R"({parameters: {Go: trigger, Number: int, Down: bool}, states: {
        Idle: {transitions: [{to: Bow, when: [Go, Number == 2], fade: 0.5}]},
        Bow: {clip: {keys: {0: {Chest: [40, 0, 0]}}}, transitions: [{to: Idle, exit: 1, fade: 0}]},
        Dead: {clip: {events: [{text: dead}]}}}, any: [{to: Dead, when: Down}]})");
    // The trigger alone is not enough, since the transition also wants Number to be 2. It has to
    // stay set through these frames for the later change of Number to start the bow.
    animator.SetTrigger("Go");
    RunFrames(5);
    EXPECT_EQ(animator.StateName(), "Idle");

    animator.SetInteger("Number", 2);
    // 15 frames are 0.25 s, half of the 0.5 s fade, so the chest has turned 20 of its 40 degrees.
    RunFrames(15);
    EXPECT_NEAR(ToEuler(Bone("Chest").LocalRotation()).x, 20, 0.1);
    RunSeconds(1);
    // Number is still 2, so the actor would bow again if the transition had not used up the
    // trigger.
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_NEAR(Angle(Bone("Chest").LocalRotation(), Quaternion()), 0, 0.1);

    animator.SetBool("Down", true);
    RunFrames(10);
    // Down stays true for all ten frames, yet the state is entered once; entering it anew would
    // repeat the event.
    EXPECT_EQ(heard, "dead");
}

TEST_F(AnimatorTest, ClipsDriveParametersActivityAndFieldsUntilDisabled)
{
    Animator& animator = Play(R"({parameters: {Curve: float}, states: {Only: {clip: {linear: true, keys: {
        0: {$Curve: 0, Head.active: true, .@AnimatedLamp.color: black},
        0.4: {Head.active: false},
        1: {$Curve: 4, .@AnimatedLamp.color: white}}}}}})");
    const Ref<GameObject> head = Find("Head");
    // 20 frames are 0.33 s, just before the key at 0.4 s that switches the head off. Ten more
    // reach 0.5 s, where the straight line from 0 to 4 gives 2.
    RunFrames(20);
    EXPECT_TRUE(head->IsActiveSelf());
    RunFrames(10);
    animator.SetEnabled(false);
    RunFrames(10);
    EXPECT_FALSE(head->IsActiveSelf());
    EXPECT_NEAR(animator.GetFloat("Curve"), 2, 1e-3);
    EXPECT_NEAR(Find<AnimatedLamp>("Actor").color.g, 0.5, 1e-3);
    // One report for each of the 30 frames played, and none for the ten frames spent disabled.
    EXPECT_EQ(Find<AnimatedLamp>("Actor").changes, 30);

    // Enabling resumes at 0.5 s, so 15 frames lead to 0.75 s and a value of 3. The head, though
    // keyed by the clip, is gone by then and must not stop the other keys.
    animator.SetEnabled(true);
    head->Destroy();
    RunFrames(15);
    EXPECT_NEAR(animator.GetFloat("Curve"), 3, 1e-3);

    // Switching the whole object off and on starts the clip from the beginning, unlike disabling
    // the component: 0.25 s gives 1.
    animator.GetGameObject().SetActive(false);
    animator.GetGameObject().SetActive(true);
    RunFrames(15);
    EXPECT_NEAR(animator.GetFloat("Curve"), 1, 1e-3);
}

// Writing a pose may start another afresh, which puts that one together in the middle of the first.
TEST_F(AnimatorTest, APosePutTogetherWhileAnotherIsWrittenLeavesThatOneWhole)
{
    Register<AnimatedLamp>();
    // Both rigs key the same three bones with different angles, so a pose that leaked from one to
    // the other would show.
    Load(R"(
- name: Other
  template: Rigs/Humanoid
  Animator: {controller: {states: {Still: {clip: {keys: {0: {Head: [0, 0, 40], Chest: [0, 0, 20], LeftUpperArm: [30, 0, 0]}}}}}}}
- name: Actor
  template: Rigs/Humanoid
  AnimatedLamp: {}
  Animator:
    controller: {states: {Still: {clip: {linear: true, keys: {
      0: {.@AnimatedLamp.color: black, Head: [0, 50, 0], Chest: [10, 0, 0], LeftUpperArm: [0, 0, 25]},
      1: {.@AnimatedLamp.color: white}}}}}}
)");
    Animator& other = Find<Animator>("Other");
    AnimatedLamp& lamp = Find<AnimatedLamp>("Actor");
    // The colour is keyed, so this runs while the actor's pose is being written and restarts the
    // other animator at that moment.
    lamp.onAnimated = [&] { other.SetController(other.Controller()); };
    RunFrames(3);

    const GameObject& actor = Find("Actor");
    // Bone names occur in both rigs, so the search starts from the actor.
    const auto turn = [&](std::string_view bone) { return actor.FindDescendant(bone)->GetTransform().LocalRotation(); };
    EXPECT_GT(lamp.changes, 1);
    EXPECT_NEAR(Angle(turn("Head"), Euler({0, 50, 0})), 0, 0.1);
    EXPECT_NEAR(Angle(turn("Chest"), Euler({10, 0, 0})), 0, 0.1);
    EXPECT_NEAR(Angle(turn("LeftUpperArm"), Euler({0, 0, 25})), 0, 0.1);
}

TEST_F(AnimatorTest, AClipMovesARectangleFromItsAnchoredPlaceInUnscaledTime)
{
    Load(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Badge
      RectTransform: {anchor: TopLeft, position: [40, -60], size: [100, 100]}
      Image: {}
      CanvasGroup: {}
      children: [{name: Label, RectTransform: {}, Text: {text: Hi}}]
      Animator: {unscaledTime: true, controller: {states: {Slide: {clip: {linear: true, keys: {
        0: {.position: 0},
        1: {.position: [200, 0, 0], .@Image.color: gold, .@CanvasGroup.alpha: 0, Label@Text.color: red}}}}}}}
)");
    // With the scale at 0 the clip moves only because of unscaledTime. Half a second adds half of
    // 200 to the anchored x of 40, which gives 140, and y keeps its -60.
    Time::SetScale(0);
    RunFrames(30);
    EXPECT_NEAR(glm::distance(Find<RectTransform>("Badge").AnchoredPosition(), Vector2(140, -60)), 0, 0.01);
    // A key whose target was not found would have been logged, so this covers the image, the group
    // and the child's text too.
    EXPECT_FALSE(Logged("nothing to animate"));
}

TEST_F(AnimatorTest, ALayerOverridesOnlyWhatItKeysAndAMirroredGaitSwapsSides)
{
    Play(R"({states: {Walk: {clip: {loop: true, mirror: true, keys: {0: {
                 LeftUpperLeg: [30, 0, 10], RightUpperLeg: [0, 0, 0], Head: [10, 0, 0]}}}}},
             layers: {Look: {states: {Aside: {clip: {keys: {0: {Head: [0, 50, 0]}}}}}}}})");
    RunFrames(30);
    // Mirroring moves the left leg's pose to the right leg, keeping x and turning z from 10 to
    // -10. The Look layer keys the head alone, so it replaces the gait's 10 degrees there and
    // leaves the legs to the gait.
    EXPECT_NEAR(Angle(Bone("RightUpperLeg").LocalRotation(), Euler({30, 0, -10})), 0, 0.1);
    EXPECT_NEAR(Angle(Bone("Head").LocalRotation(), Euler({0, 50, 0})), 0, 0.1);
}

TEST_F(AnimatorTest, AHandReachesItsGoalAndLetsGoOfIt)
{
    Animator& animator = Play("{states: {Still: {}}}");
    // With the body turned, a goal taken in the actor's own space instead of the world's would
    // miss.
    Bone("Actor").SetRotation(Euler({0, 90, 0}));
    const Vector3 shoulder = Bone("LeftUpperArm").Position();
    const Vector3 rest = Bone("LeftHand").Position();
    const float reach = glm::distance(shoulder, rest);
    Vector3 goal;
    // The handler reads goal by reference, so changing the variable is enough to move the target
    // in the next frame.
    animator.OnAnimatorIK.Subscribe(this, [&] { animator.SetIKPosition(IKGoal::LeftHand, goal); });
    animator.SetIKPositionWeight(IKGoal::LeftHand, 1);

    // The first two goals lie 0.3 from the shoulder and are reached. One that is too far stretches
    // the arm to its full reach in that direction. A goal in the shoulder itself gives no
    // direction, and NaN is no place at all, so both leave the hand at rest.
    const std::pair<Vector3, Vector3> cases[] = {{shoulder + Vector3(0.2, 0.2, 0.1), shoulder + Vector3(0.2, 0.2, 0.1)},
                                                 {shoulder - 0.3f * Axis3::Up, shoulder - 0.3f * Axis3::Up},
                                                 {shoulder + 9.0f * Axis3::Up, shoulder + reach * Axis3::Up},
                                                 {shoulder, rest},
                                                 {Vector3(NAN), rest}};
    for (const auto& [wanted, reached] : cases)
    {
        goal = wanted;
        RunFrames(1);
        EXPECT_NEAR(glm::distance(Bone("LeftHand").Position(), reached), 0, 1e-3) << wanted.y;
    }
}

// With its knees bent, as a gait stands, so that a leg has room to reach.
TEST_F(AnimatorTest, APlantedFootStaysUntilTheBodyLeavesItBehind)
{
    Load("- {name: Actor, template: Rigs/Humanoid, Animator: {plantFeet: true, controller: {states: {Stand: {clip: "
         "{keys: {0: {Hips.position: [0, -0.06, 0], LeftUpperLeg: [-20, 0, 0], LeftLowerLeg: [40, 0, 0], "
         "RightUpperLeg: [-20, 0, 0], RightLowerLeg: [40, 0, 0]}}}}}}}}");
    Transform& body = Bone("Actor");
    const auto foot = [&] { return Bone("LeftFoot").Position(); };
    RunFrames(2);
    const Vector3 stood = foot();
    // Where the pose puts the foot relative to the body, used below to tell a foot that follows
    // from one that stays.
    const Vector3 posed = stood - body.Position();

    struct Case
    {
        float x;
        int frames;
        Vector3 expected;
    };
    // The cases form one walk: each begins with the foot where the one before left it, so their
    // order matters.
    const Case cases[] = {
        {0.15f, 1, stood}, // within reach: it stays
        {0.5f, 1, stood},  // beyond, it lets go, and eases back at once
        {0.5f, 30, Vector3(0.5f, 0, 0) + posed},
        {0.7f, 1, Vector3(0.5f, 0, 0) + posed}, // planted again where it came back to
        {6, 1, Vector3(6, 0, 0) + posed},       // a jump leaves nothing behind
    };
    for (const auto& [x, frames, expected] : cases)
    {
        body.SetPosition({x, 0, 0});
        RunFrames(frames);
        const Vector3 at = foot();
        // One frame after letting go the foot is somewhere on its way, so this checks only that it
        // has left its old place. The other cases compare the ground position and leave height
        // out.
        if (x == 0.5f && frames == 1)
            EXPECT_GT(glm::distance(at, stood), 0.01f);
        else
            EXPECT_NEAR(glm::distance(Vector2(at.x, at.z), Vector2(expected.x, expected.z)), 0, 0.01f) << x;
    }
}

TEST_F(AnimatorTest, AnUnknownParameterIsLoggedOnceAndABadValueIgnored)
{
    Animator& animator = Play("{parameters: {Pace: float 2}, states: {Still: {}}}");
    animator.SetTrigger("Jmup");
    animator.SetTrigger("Jmup");
    animator.SetFloat("Pace", NAN);
    EXPECT_TRUE(Logged("Jmup"));
    // First and last match agree when the name occurs once; they would also agree if it were
    // missing, which the line before rules out.
    EXPECT_EQ(LogText().find("Jmup"), LogText().rfind("Jmup"));
    EXPECT_EQ(animator.GetFloat("Pace"), 2);
}

TEST_F(AnimatorTest, BrokenControllersAreContentErrors)
{
    // In order: an unknown target state, an undeclared condition, a transition with neither exit
    // nor condition, an event at 2 s in a clip that gives no length, an undeclared parameter, and
    // a property that a bone does not have.
    for (const char* controller :
         {"{states: {A: {transitions: [{to: B, exit: 1}]}}}", "{states: {A: {transitions: [{to: A, when: Go}]}}}",
          "{states: {A: {transitions: [{to: A}]}}}", "{states: {A: {clip: {events: [{time: 2}]}}}}",
          "{states: {A: {clip: {keys: {0: {$Nothing: 1}}}}}}", "{states: {A: {clip: {keys: {0: {Head.size: 1}}}}}}"})
        EXPECT_THROW(Play(controller), ContentError) << controller;
}

TEST_F(AnimatorTest, AControllerReusesAnotherWithAClipSwapped)
{
    // Only the clip of Fall is given here, so the IsFalling parameter, the transitions and the
    // Idle state must come from the base.
    Animator& animator =
        Play("{base: Hero/Level, states: {Fall: {clip: {base: Humanoid/Fall, events: [{text: whoosh}]}}}}");
    animator.SetBool("IsFalling", true);
    RunFrames(2);
    animator.SetBool("IsFalling", false);
    RunSeconds(1);
    EXPECT_EQ(heard, "whoosh");
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_FALSE(Logged("nothing to animate"));
}

} // namespace
