/*
 * Loads small canvases from text, lets a frame run and compares the resulting rectangles, letters
 * and vertices with values worked out by hand. Layout coordinates are reference pixels with the
 * origin in the middle, so the 1080 by 1920 reference screen reaches from -540 to 540 and from
 * -960 to 960. The overlay's draw list is in window pixels counted from a corner instead. Show
 * must come before any lookup by name, because it loads the scene and runs the frame that settles
 * the layout.
 */
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

class UILayout : public testing::Test, public TestWorld
{
protected:
    void Show(const std::string& children)
    {
        Load("- {name: Canvas, Canvas: {}, children: [" + children + "]}");
        RunFrames(1);
    }

    /// Left, bottom, right and top, in whole reference pixels.
    std::array<int, 4> Edges(std::string_view name) const
    {
        const Rect rect = WorldBounds(Find(name).GetTransform(), LocalRectOf(Find(name)));
        return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.max.x), RoundToInt(rect.max.y)};
    }
};

TEST_F(UILayout, AnchorsFollowTheScreen)
{
    Show(R"({name: Corner, RectTransform: {anchor: TopRight, position: [-30, -40], size: [200, 100]}},
            {name: Group, children: [{name: Band, RectTransform: {anchor: StretchBottom, size: [-80, 50]}}]})");
    // The right edge is 540 - 30 = 510 and the top is 960 - 40 = 920, and the size then extends
    // left and down.
    EXPECT_EQ(Edges("Corner"), (std::array{310, 820, 510, 920}));
    // On a stretched axis the size is added to the parent's: 1080 - 80 = 1000 wide, while the
    // height stays 50.
    EXPECT_EQ(Edges("Band"), (std::array{-500, -960, 500, -910}));

    // The width still counts as 1080 units, so the height becomes 2400 and the top edge moves from
    // 960 to 1200.
    GetSystem<Screen>().SetWindowSize(540, 1200);
    RunFrames(1);
    EXPECT_EQ(Edges("Corner"), (std::array{310, 1060, 510, 1160}));

    // On a screen wider than the reference shape the canvas keeps its reference area, so the
    // corner does not move out to the window's edge.
    GetSystem<Screen>().SetWindowSize(1920, 960);
    RunFrames(1);
    EXPECT_EQ(Edges("Corner"), (std::array{310, 820, 510, 920}));
}

TEST_F(UILayout, TransformAndRectangleStayConsistentAlsoInACopy)
{
    Show("{name: Coin, RectTransform: {anchor: Top, position: [0, -100], size: 50}}");
    auto& coin = Find<RectTransform>("Coin");
    coin.GetTransform().SetPosition({20, 900, 0});
    // The anchor lies at the top middle, (0, 960), so a height of 900 reads back as -60.
    EXPECT_EQ(coin.AnchoredPosition(), Vector2(20, -60));
    RunFrames(1);
    EXPECT_EQ(coin.GetTransform().Position(), Vector3(20, 900, 0));

    coin.SetAnchoredPosition({5, -10});
    // Copied before a frame has applied the new anchored position, so the copy has to carry it
    // along. After the resize both stand at 1200 - 10 = 1190.
    const GameObject& copy = Instantiate(coin.GetGameObject(), coin.GetTransform().Parent());
    GetSystem<Screen>().SetWindowSize(540, 1200);
    RunFrames(1);
    EXPECT_EQ(coin.GetTransform().Position(), Vector3(5, 1190, 0));
    EXPECT_EQ(copy.GetTransform().Position(), Vector3(5, 1190, 0));
}

TEST_F(UILayout, NestedLayoutsSettleInOneFrameAndSkipInactiveChildren)
{
    Show(
        R"({name: List, RectTransform: {anchor: Top, size: [400, 0]}, ColumnLayout: {fit: true, spacing: 10, padding: 5},
        children: [
          {name: Grid, RectTransform: {size: [400, 0]}, GridLayout: {fit: true, columns: 2, cellSize: 100, spacing: 20},
           children: [{name: A, RectTransform: {}}, {name: Off, active: false, RectTransform: {}},
                      {name: B, RectTransform: {}}, {name: C, RectTransform: {}}]},
          {name: Row, RectTransform: {size: [210, 40]}, RowLayout: {expand: true, spacing: 10},
           children: [{name: D, RectTransform: {size: 20}}, {name: E, RectTransform: {size: 20}}]}]})");
    // Three active cells fill two grid rows: 100 + 20 + 100 = 220. With the 40 high row, spacing
    // 10 and padding 5 at both ends the list is 280 high, from 960 down to 680. The list can fit
    // itself only after the grid has, and one frame must be enough for both.
    EXPECT_EQ(Edges("List"), (std::array{-200, 680, 200, 960}));
    EXPECT_EQ(Edges("B"), (std::array{10, 855, 110, 955}));
    EXPECT_EQ(Edges("C"), (std::array{-110, 735, -10, 835}));
    // Expanding shares the row's width between D and E, (210 - 10) / 2 = 100 each. Their height
    // stays 20, centred in the row.
    EXPECT_EQ(Edges("E"), (std::array{5, 695, 105, 715}));
}

TEST_F(UILayout, TextWrapsShrinksAndSizesItsRectangle)
{
    const std::string words = "text: one two three four five six, size: 50";
    // Doubled braces are fmt's escape for single ones, and {0} puts the same words and size into
    // all three labels.
    Show(fmt::format(R"({{name: Line, RectTransform: {{size: [200, 80]}}, Text: {{{0}}}}},
                        {{name: Box, RectTransform: {{size: [200, 80]}}, Text: {{{0}, wrap: true}}}},
                        {{name: Tall, RectTransform: {{size: [250, 0]}}, Text: {{{0}, wrap: true, fit: Height}}}})",
                     words));
    EXPECT_NEAR(Find<Text>("Line").TextSize().x, 200, 0.5f);
    EXPECT_LE(Find<Text>("Box").TextSize().x, 200.5f);
    EXPECT_LE(Find<Text>("Box").TextSize().y, 80.5f);
    // Both labels shrink to fit, but wrapping lets Box use its height, so it ends up more than
    // twice as tall as the single line.
    EXPECT_GT(Find<Text>("Box").TextSize().y, 2 * Find<Text>("Line").TextSize().y);
    EXPECT_GT(Find<RectTransform>("Tall").Height(), 150);

    // A fitted height must also shrink again when the text gets shorter.
    Find<Text>("Tall").SetText("one");
    RunFrames(1);
    EXPECT_LT(Find<RectTransform>("Tall").Height(), 60);
}

TEST_F(UILayout, TagsNestAndBrokenOnesDoNoHarm)
{
    TextLayout layout;
    layout.Build("a<size=50%>b<size=80><color=#ff0000>é</color></size>d</size></size>e", {.size = 40}, {});
    std::vector<float> sizes;
    for (const TextLayout::Letter& letter : layout.Letters())
        sizes.push_back(letter.size);
    // 50% is taken of the base size 40, giving 20, while 80 is absolute. Each closing tag returns
    // to the size around it, so d is 20 again and e is 40.
    EXPECT_EQ(sizes, (std::vector<float>{40, 20, 80, 20, 40}));
    EXPECT_EQ(layout.Letters()[2].code, U'é');
    EXPECT_EQ(layout.Letters()[2].color, (Color{1, 0, 0, 1}));
    // Outside a color tag a letter carries no color of its own, rather than a copy of some
    // default.
    EXPECT_FALSE(layout.Letters()[3].color);

    // A malformed or unmatched tag vanishes and leaves the x, and a lone lead byte of a UTF-8
    // sequence still counts as one letter.
    for (const char* text : {"<size=>x", "<color=nonsense>x", "<color=>x", "</color>x", "\xF0"})
    {
        layout.Build(text, {.size = 40}, {});
        EXPECT_EQ(layout.Letters().size(), 1U) << text;
    }
    // A bare "<" and a tag that is never closed are ordinary text and stay.
    EXPECT_EQ(TextLayout::WithoutTags("1 < 2 <size=9>x</size> <size="), "1 < 2 x <size=");
}

TEST_F(UILayout, FillsCoverTheirShareOfTheImage)
{
    // The 200 unit image covers 100 window pixels around (270, 480). A quarter filled horizontally
    // is the leftmost 25 pixels, and a quarter filled radially is the upper right quadrant.
    const std::pair<const char*, Rect> cases[] = {
        {"fill: Horizontal", {{220, 430}, {245, 530}}},
        {"fill: Horizontal, sprite: UI/BarFill", {{220, 430}, {245, 530}}},
        {"fill: Radial", {{270, 480}, {320, 530}}},
    };
    for (const auto& [fields, expected] : cases)
    {
        Show(fmt::format("{{name: Bar, RectTransform: {{size: 200}}, Image: {{fillAmount: 0.25, {}}}}}", fields));
        DrawList list;
        GetSystem<Graphics>().OnDrawOverlay.Invoke(list);
        // Starts inside out, so the first vertex sets both corners and the loop needs no special
        // case.
        Rect drawn{Vector2(1e6f), Vector2(-1e6f)};
        for (const DrawList::PackedVertex& vertex : list.Vertices())
        {
            const Vector2 point = glm::round(Vector2(vertex.position));
            drawn = {glm::min(drawn.min, point), glm::max(drawn.max, point)};
        }
        EXPECT_EQ(drawn, expected) << fields;
    }
}

TEST_F(UILayout, ALabelThatChangesDrawsAsACopyMadeAfterTheChange)
{
    Show("{name: Sign, template: UI/Label, set: {Text: {text: Claim 250}}}");
    auto& sign = Find<Text>("Sign");
    const auto drawn = [&]
    {
        DrawList list;
        GetSystem<Graphics>().OnDrawOverlay.Invoke(list);
        return std::vector(list.Vertices().begin(), list.Vertices().end());
    };
    const auto same = [](const DrawList::PackedVertex& one, const DrawList::PackedVertex& other)
    { return one.position == other.position && one.uv == other.uv && one.color == other.color; };

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"new text", [&] { sign.SetText("Open 999"); }},
        {"larger on the screen", [&] { GetSystem<Screen>().SetWindowSize(1080, 1920); }},
        {"smaller again", [&] { GetSystem<Screen>().SetWindowSize(360, 640); }},
    };
    for (const auto& [change, make] : changes)
    {
        // Drawing before the change lets the label build whatever it keeps between frames, so that
        // a stale remainder would show up in the comparison.
        drawn();
        make();
        GameObject& copy = Instantiate(sign.GetGameObject(), sign.GetTransform().Parent());
        RunFrames(1);
        const std::vector vertices = drawn();
        ASSERT_EQ(vertices.size() % 2, 0U) << change;
        // The copy has the same parent and place as the sign, so the list holds one label's
        // vertices after the other's and the halves must match.
        const auto half = static_cast<ptrdiff_t>(vertices.size() / 2);
        EXPECT_TRUE(std::equal(vertices.begin(), vertices.begin() + half, vertices.begin() + half, same)) << change;
        // The copy must be gone before the next round, or three labels would be drawn.
        copy.Destroy();
        RunFrames(1);
    }
}

TEST_F(UILayout, OnlyLabelsThatShowAreVisible)
{
    // Three labels are hidden for different reasons: inactive, faded to nothing by a parent, and
    // outside a mask. The mask reaches 50 up from its middle, while Clipped spans 175 to 225.
    Show(R"({name: Shown, Text: {text: a}}, {name: Off, active: false, Text: {text: b}},
            {name: Faded, CanvasGroup: {alpha: 0}, children: [{name: Label, Text: {text: c}}]},
            {name: Mask, RectTransform: {size: 100}, RectMask: {},
             children: [{name: Clipped, RectTransform: {size: 50, position: [0, 200]}, Text: {text: d}}]})");
    EXPECT_EQ(GetSystem<UISystem>().VisibleLabels(), std::vector{&Find<Text>("Shown")});
    EXPECT_FALSE(GetSystem<UISystem>().ViewportRect(Find("Clipped")));
}

} // namespace
