/*
 * Plays touches and typing through the Pointer and Keyboard systems and checks what the UI makes
 * of them. Press, Move and Release each run a frame afterwards, so the UI has handled one step
 * before the next arrives. Show records the names of clicked buttons in clicks, which keeps
 * growing over a test, so an expected string covers all clicks so far.
 */
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Joystick.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UISystem.h"
#include "Game/Extensions/ScrollRectExtensions.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

/// Points are reference pixels from the middle of the screen. Game time stands still throughout.
class UITouch : public testing::Test, public TestWorld
{
protected:
    void Show(const std::string& children)
    {
        Load("- {name: Canvas, Canvas: {}, children: [" + children + "]}");
        GetSystem<UISystem>().OnButtonClicked.Subscribe(this, [this](Button& button)
                                                        { clicks += button.GetGameObject().Name(); });
        RunFrames(1);
    }

    void ShowList()
    {
        Show(R"({name: List, template: UI/ScrollView, set: {./Content: {ColumnLayout: {fit: true}, children: [
            {name: A, RectTransform: {size: 800}, Button: {}}, {name: B, RectTransform: {size: 800}, Button: {}},
            {name: C, RectTransform: {size: 800}, Button: {}}]}}})");
    }

    float Scrolled() const { return Find<RectTransform>("Content").AnchoredPosition().y; }
    // Converts canvas units to a share of the viewport and then to window pixels, so touch points
    // don't depend on the window's size.
    static Vector2 OnScreen(Vector2 point) { return Canvas::CanvasToViewport(point) * GetSystem<Screen>().Size(); }

    void Press(Vector2 point)
    {
        GetSystem<Pointer>().Press(OnScreen(point));
        RunFrames(1);
    }

    void Move(Vector2 point)
    {
        GetSystem<Pointer>().Move(OnScreen(point));
        RunFrames(1);
    }

    void Release()
    {
        GetSystem<Pointer>().Release();
        RunFrames(1);
    }

    void Tap(Vector2 point)
    {
        Press(point);
        Release();
    }

    std::string clicks;
    TimeHold hold;
};

TEST_F(UITouch, AClickNeedsPressAndReleaseOnAnInteractableButton)
{
    Show("{name: A, template: UI/GreenButton, set: {Button: {once: true}}}");
    // Three gestures that must not click: released off the button, pressed off it, and cancelled
    // while held.
    Press({0, 0});
    Move({0, 500});
    Release();

    Press({0, 500});
    Move({0, 0});
    Release();

    Press({0, 0});
    GetSystem<Pointer>().Cancel();
    RunFrames(1);
    EXPECT_EQ(clicks, "");

    Tap({0, 0});
    // With once set, the second tap adds nothing.
    Tap({0, 0});
    EXPECT_EQ(clicks, "A");
}

TEST_F(UITouch, AButtonMayVanishUnderTheFingerOrByItsOwnClick)
{
    Show(R"({name: A, template: UI/GreenButton, set: {Button: {onClick: [. GameObject.Destroy]}}},
            {name: B, template: UI/GreenButton})");
    // B comes later among its siblings and so lies in front. Once it is gone, the release happens
    // over A, which never got the press and must not click.
    Press({0, 0});
    Find("B").Destroy();
    RunFrames(1);
    Release();
    // A destroys itself in its own click, yet its name is still recorded. The second tap finds
    // nothing there.
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(clicks, "A");
}

TEST_F(UITouch, WhatIsInFrontTakesTheTouch)
{
    // Front is listed first and would otherwise lie behind A, so it is the sort order that brings
    // it forward.
    Show(R"({name: Front, Canvas: {sortOrder: 1}, children: [{template: UI/Blocker}]},
            {name: A, template: UI/GreenButton})");
    UISystem& ui = GetSystem<UISystem>();
    Tap({0, 0});
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(ui.Covering(Find("Label"), OnScreen({0, 0})), &Find("Blocker"));

    Find("Front").SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, "A");
    EXPECT_EQ(ui.Covering(Find("Label"), OnScreen({0, 0})), nullptr);
}

TEST_F(UITouch, ClearPartsOfAnImageLetTouchesThrough)
{
    Show(R"({name: A, RectTransform: {size: 200}, Button: {}},
            {name: B, RectTransform: {size: 200}, Button: {},
             Image: {sprite: UI/Circle, raycastTarget: true, alphaHitTestThreshold: 0.5}})");
    // The corner point is about 134 from the middle, outside a circle of radius 100, so the touch
    // falls through to A. The next point is inside and goes to B.
    Tap({95, 95});
    Tap({0, 90});
    EXPECT_EQ(clicks, "AB");
}

TEST_F(UITouch, DraggingOrStoppingAListPressesNoCell)
{
    ShowList();
    Tap({0, -500}); // B lies there, but is clipped.
    Press({0, 0});
    // Ten units are too little to count as a drag, so this is still a click on A.
    Move({0, 10});
    Release();
    EXPECT_EQ(clicks, "A");

    Press({0, -200});
    for (const float y : {-160.0f, -120.0f, -80.0f, -40.0f})
        Move({0, y});
    // The four moves add up to 160, so the content keeps up with the finger and loses nothing to
    // the drag threshold.
    EXPECT_NEAR(Scrolled(), 160, 0.1f);
    Release();
    RunFrames(10);
    EXPECT_GT(Scrolled(), 300);

    // A touch on a gliding list stops it and is used up by that, so the cell below gets no click.
    Tap({0, 0});
    const float stopped = Scrolled();
    RunFrames(10);
    EXPECT_NEAR(Scrolled(), stopped, 0.1f);
    EXPECT_EQ(clicks, "A");
}

TEST_F(UITouch, AListComesToRestWithinItsEnds)
{
    ShowList();
    // Three cells of 800 make 2400. The list rests at 1600 at the far end, leaving one view of
    // 800, and at 0 at the other.
    for (const auto& [pull, rest] : {std::pair{900.0f, 1600.0f}, {-900.0f, 0.0f}})
    {
        Press({0, 0});
        Move({0, pull});
        Release();
        // The list has to settle although game time is held, so its motion can't depend on the
        // game clock.
        RunSeconds(2);
        EXPECT_NEAR(Scrolled(), rest, 0.1f);
    }

    const Vector2 snap =
        ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(Find<ScrollRect>("List"), Find<RectTransform>("B"));
    Find("Content").GetTransform().SetLocalPosition({snap, 0});
    RunSeconds(1);
    EXPECT_NEAR(Find("B").GetTransform().Position().y, 0, 0.1f);
}

TEST_F(UITouch, JoysticksGetOnlyFreeTouchesAndDifferInFollowing)
{
    for (const auto& [style, afterComingBack] : {std::pair{"Following", 0.5f}, {"Anchored", 1.0f}})
    {
        // The style completes the component's name, giving FollowingJoystick or AnchoredJoystick.
        Show(fmt::format("{{name: A, template: UI/GreenButton}}, "
                         "{{name: Stick, template: UI/Joystick, {}Joystick: {{base: ./Base, handle: ./Handle}}}}",
                         style));
        const auto& stick = Find<Joystick>("Stick");
        Press({0, 0});
        Move({300, 0});
        EXPECT_EQ(stick.Direction(), Vector2());
        Release();

        EXPECT_EQ(GetSystem<UISystem>().Raycast(OnScreen({0, 400})), nullptr);
        Press({0, 400});
        Move({400, 400});
        EXPECT_NEAR(stick.Direction().x, 1, 0.001f);
        Move({320, 400});
        // The following base trails the finger by its reach. With a reach of 160 it stands at 240
        // after the drag to 400, so returning to 320 gives 80 / 160 = 0.5. The anchored base stays
        // at 0, where 320 is still beyond full reach.
        EXPECT_NEAR(stick.Direction().x, afterComingBack, 0.001f) << style;
        Release();
        EXPECT_EQ(stick.Direction(), Vector2());
    }
}

TEST_F(UITouch, AFieldTakesTypingOnlyWhileItHasTheKeyboard)
{
    Show("{name: Field, template: UI/InputField, set: {InputField: {characterLimit: 3}}}");
    Tap({0, 0});
    // The backspace removes the whole é, though it takes two bytes. The limit counts characters
    // too: "12é" is three, so 4 and 5 are dropped.
    GetSystem<Keyboard>().Type("1é\b2é45");
    RunFrames(1);
    Tap({0, 500});
    EXPECT_FALSE(GetSystem<Keyboard>().IsOpen());
    EXPECT_EQ(Find<InputField>("Field").GetText(), "12é");
    EXPECT_EQ(Find<Text>("Label").GetText(), "12é");
}

} // namespace
