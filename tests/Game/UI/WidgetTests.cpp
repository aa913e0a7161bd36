/*
 * Tests small widgets and helpers: flashing images, moving highlights, a frame rate label, a
 * toggle, saved poses, turning and shuffling. The fixture is itself the test world, so tests load
 * scenes, find components and run time directly. Timed effects are sampled at chosen moments, with
 * tolerances that allow for whole frames.
 */
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Effects/SpriteFlashing.h"
#include "Game/Extensions/ListExtensions.h"
#include "Game/Extensions/TransformExtensions.h"
#include "Game/Tools/AuthoringTools.h"
#include "Game/UI/UIToggle.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

class Widgets : public testing::Test, public TestWorld
{
protected:
    float X(std::string_view name) const { return Find(name).GetTransform().LocalPosition().x; }
};

// The flashing is its material's colour, in this image alone: the image keeps its own tint.
TEST_F(Widgets, AFlashingImageKeepsItsTintAndTicksAtEachPeak)
{
    Load(R"(
- {name: Mark, Image: {color: [1, 0.5, 0.5, 0.8]}, SpriteFlashing: {_renderer: ., _material: Weathered, _speed: 2}}
- {name: Plain, Image: {}})");
    auto& image = Find<Image>("Mark");
    auto& flashing = Find<Implementations::Effects::SpriteFlashing>("Mark");
    std::vector<double> ticks;
    flashing.OnTick.Subscribe(this, [&] { ticks.push_back(Time::Now()); });
    const double start = Time::Now();
    flashing.StartFlashing();
    EXPECT_NE(image.GetMaterial(), nullptr);
    // The flash starts from nothing: the drawn alpha is 0 while the image's own colour keeps 0.8.
    EXPECT_EQ(image.DrawnColor().a, 0);

    RunSeconds(0.25f);
    EXPECT_EQ(image.GetColor(), (Color{1, 0.5f, 0.5f, 0.8f}));
    EXPECT_EQ(image.DrawnColor().g, 0.5f);
    // A quarter of a second is half the way to the peak, so the drawn alpha is 0.8 * 0.5 = 0.4;
    // the full 0.8 comes at half a second.
    EXPECT_NEAR(image.DrawnColor().a, 0.8f * 0.5f, 0.02f);
    EXPECT_EQ(Find<Image>("Plain").DrawnColor(), Color());
    RunSeconds(0.25f);
    EXPECT_NEAR(image.DrawnColor().a, 0.8f, 0.02f);

    // This makes 2.6 s in all, past the peaks at 0.5, 1.5 and 2.5 s and short of a fourth.
    RunSeconds(2.1f);
    ASSERT_EQ(ticks.size(), 3u);
    // Each is measured from the frame of the one before, so each may come a frame later.
    for (size_t tick = 0; tick < ticks.size(); ++tick)
        EXPECT_NEAR(ticks[tick] - start, 0.5 + static_cast<double>(tick), static_cast<double>(tick + 1) / 60) << tick;
}

TEST_F(Widgets, HighlightsOfOneTagTakeTurnsAndRestartWhenEnabledAgain)
{
    Load(R"(
- {name: A, RectTransform: {position: [100, 0]},
   UIHighlight: &shine {_target: ., _tag: cell, _offsetDifference: 0.3, _maxOffsets: 2, _startDelay: 0.5}}
- {name: B, RectTransform: {position: [100, 0]}, UIHighlight: *shine}
- {name: C, RectTransform: {position: [100, 0]}, UIHighlight: *shine})");
    RunSeconds(1.4f);
    EXPECT_EQ(X("A"), 100);
    RunSeconds(1.1f);
    EXPECT_NEAR(X("A"), 0, 6);
    // B trails A by an offset of 0.3 over a distance of 100, which is 30. With two offsets at
    // most, the third highlight starts over and moves with A.
    EXPECT_NEAR(X("B"), 30, 6);
    EXPECT_EQ(X("C"), X("A"));

    // Enabling A again restarts its delay of 0.5 s: it is still at 0.4 s and has moved by 0.9 s.
    Find("A").SetActive(false);
    Find("A").SetActive(true);
    RunSeconds(0.4f);
    EXPECT_EQ(X("A"), 100);
    RunSeconds(0.5f);
    EXPECT_LT(X("A"), 100);
}

TEST_F(Widgets, TheFrameRateIsAveragedAndZeroForAFrameOfNoLength)
{
    Load("- {name: Fps, Text: {}, FpsCounter: {frameRange: 2}, FpsView: {label: .}}");
    // The average covers two frames: (0 + 15.5) / 2 = 7.75 shows as 07, and (15.5 + 240) / 2 =
    // 127.75 is held at the two digits of 99. The frame of no length must count as 0 and not
    // divide by zero.
    for (const auto& [seconds, shown] : {std::pair{0.0f, "00"}, {1 / 15.5f, "07"}, {1 / 240.0f, "99"}})
    {
        Application::Current().RunFrame(seconds);
        EXPECT_EQ(Find<Text>("Fps").GetText(), shown);
    }
}

TEST_F(Widgets, AToggleShowsItsImageWhileChecked)
{
    Load("- {name: Mark, Image: {}, UIToggle: {_targetGraphics: .}}");
    EXPECT_FALSE(Find<Image>("Mark").IsEnabled());
    Find<UIToggle>("Mark").Check();
    EXPECT_TRUE(Find<Image>("Mark").IsEnabled());
}

TEST_F(Widgets, ASavedPoseIsInWorldSpace)
{
    Load("- {name: Hips, PrefabPoseSetter: {ParentTransform: .}, children: [{name: Head, position: [0, 1, 0]}]}");
    Find<PrefabPoseSetter>("Hips").SavePose();
    // With the parent turned by 90 degrees, a head restored to its local (0, 1, 0) would lie out
    // to the side; in world space it returns to (0, 1, 0).
    Find("Hips").GetTransform().SetRotation(Euler({0, 0, 90}));
    Find("Head").GetTransform().SetPosition({5, 5, 5});
    Find<PrefabPoseSetter>("Hips").SetPose();
    EXPECT_NEAR(glm::distance(Find("Head").GetTransform().Position(), Axis3::Up), 0, 1e-4f);
}

TEST_F(Widgets, TurnsAreLimitedLevelAndIgnoreAZeroDirection)
{
    Transform& unit = Load("[]").Root().CreateChild("Unit").GetTransform();
    // The unit begins 90 degrees away from the right and may turn by 30, which leaves 60. The zero
    // direction after it must not change that.
    TransformExtensions::LookInDirection(unit, Axis3::Right, 30);
    TransformExtensions::LookInDirectionSmooth(unit, {}, 1);
    EXPECT_NEAR(Angle(unit.Forward(), Axis3::Right), 60, 0.1f);
    // The target is 9 up, but only its level direction counts, so the unit ends facing straight to
    // the right.
    TransformExtensions::LookTargetSmooth(unit, {4, 9, 0}, 1);
    EXPECT_NEAR(Angle(unit.Forward(), Axis3::Right), 0, 0.1f);
}

TEST_F(Widgets, ShufflingReachesEveryOrder)
{
    std::set<std::vector<int>> orders;
    // Three items have 3! = 6 orders. With an even shuffle, the chance that 100 rounds miss one of
    // them is below one in ten million.
    for (int round = 0; round < 100; ++round)
    {
        std::vector list{1, 2, 3};
        ListExtensions::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6U);
}

} // namespace
