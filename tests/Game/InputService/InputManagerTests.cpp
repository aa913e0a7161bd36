/*
 * Checks how InputManager turns the pointer and an on-screen joystick into an axis and touch
 * states, and which joystick it listens to when several come and go. The fixture starts every test
 * with a finger already down on the screen. A last test checks that slow motion also shortens the
 * physics step.
 */
#include "Engine/Input/Pointer.h"
#include "Game/InputService/InputManager.h"
#include "Game/InputService/TimeManager.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

class InputManagerTest : public testing::Test
{
protected:
    // The signals are declared and the manager resolved before the scene brings in its joysticks,
    // so it is there when they appear.
    InputManagerTest()
    {
        auto& signals = world.Root().Resolve<SignalBus>();
        signals.Declare<RegisterInputProviderSignal>();
        signals.Declare<UnregisterInputProviderSignal>();
        world.Root().Bind<InputManager>();
        input = &world.Root().Resolve<InputManager>();
        // Both sticks share one set of children through the YAML anchor, and Island stays inactive
        // until a test wants it.
        world.Load(R"(
- Canvas: {}
  name: Canvas
  children:
    - name: Level
      JoystickInput: {base: ./Base, handle: ./Handle}
      children: &stick
        - {name: Base, RectTransform: {size: 200}, children: [{name: Handle, RectTransform: {size: 50}}]}
    - name: Island
      active: false
      ArcadeJoystickInput: {base: ./Base, handle: ./Handle}
      children: *stick
)");
        world.RunFrames(1);
        GetSystem<Pointer>().Press({200, 400});
        world.RunFrames(1);
    }

    TestWorld world;
    InputManager* input;
};

TEST_F(InputManagerTest, AnswersFromTheJoystickAndThePointer)
{
    EXPECT_TRUE(input->GetTouchDown());
    // The finger goes 300 straight up, far beyond the base, and the axis still stops at 1.
    GetSystem<Pointer>().Move({200, 700});
    world.RunFrames(1);
    EXPECT_NEAR(input->Axis().y, 1, 1e-4f);
    {
        // While the hold lives the input reads as untouched, although the finger is still down; it
        // ends with this block.
        const TimeHold advert;
        EXPECT_EQ(input->Axis(), Vector2());
        EXPECT_FALSE(input->GetTouchHold());
    }
    GetSystem<Pointer>().Release();
    world.RunFrames(1);
    EXPECT_TRUE(input->GetTouchUp());
}

TEST_F(InputManagerTest, TheLastProviderWinsAndAnEarlierOneIsNotRestored)
{
    world.Find("Island").SetActive(true);
    world.Find("Island").SetActive(false);
    // Level is still active and the finger still down, but nothing answers once the newest
    // provider has left.
    EXPECT_FALSE(input->GetTouchHold());

    world.Find("Island").SetActive(true);
    // An earlier provider may leave without disturbing the current one.
    world.Find("Level").SetActive(false);
    EXPECT_TRUE(input->GetTouchHold());
}

TEST(TimeManager, SlowMotionKeepsTheNumberOfPhysicsSteps)
{
    TestWorld world;
    TimeManager().SetTimeScale(0.4f);
    world.RunSeconds(1);
    EXPECT_NEAR(Time::Now(), 0.4, 1e-4);
    // One real second still has about 50 steps, though only 0.4 s of game time pass, so each step
    // covers about 0.008 s.
    EXPECT_NEAR(static_cast<double>(Time::Clock().physicsStep), 50, 1);
}

} // namespace
