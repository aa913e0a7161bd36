/*
 * Renders small scenes into an offscreen window and checks the pixels and the number of draw
 * calls. The fixture writes a glowing red cube model, loads a camera and a sky with the objects of
 * the test, draws a frame and keeps its pixels, which are then looked up by world position.
 * Overlay tests subscribe to the drawing event and add shapes in the 90 by 160 units of the game
 * area, measured from its lower left corner. One test works on a draw list alone and needs no
 * window.
 */
#include "Engine/Host/Window.h"
#include "Engine/Rendering/FrameRenderer.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/Sprite.h"
#include "Support/IgnoredLeaks.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

/// A game area of 90 by 160 between bars of 15, with ten pixels to a unit and a blue sky.
class DrawnFrame : public testing::Test
{
protected:
    static constexpr int Width = 120;
    static constexpr int Height = 160;

    void Load(const std::string& objects)
    {
        // The size has to be set before anything is drawn, since the lookups below rely on rows of
        // Width pixels. An orthographic size of 8 shows 16 units over 160 pixels, hence ten pixels
        // to a unit.
        GetSystem<Screen>().SetWindowSize(Width, Height);
        world.Content().Write("models/Cube.yaml", "!Model\nparts: [{color: [1, 0, 0], glow: 1}]");
        world.Load(R"(
- {name: Eye, position: [0, 0, -10], Camera: {orthographicSize: 8, cullingMask: [Default]}}
- {name: Sky, Lighting: {sky: [[0, 0, 1]]}}
)" + objects);
    }

    FrameStats Draw()
    {
        const FrameStats stats = renderer.Draw();
        pixels = renderer.ReadPixels();
        return stats;
    }

    /// At a place in the world, with each channel rounded to a digit: "900" is red.
    std::string At(int x, int y) const
    {
        // Rows run from the top, four bytes to a pixel. At(3, 5) is row 80 - 50 = 30 and column 60
        // + 30 = 90, so the offset is (30 * 120 + 90) * 4 = 14760. Only x from -6 to 5 and y from
        // -7 to 8 stay inside the picture.
        const int offset = ((Height / 2 - y * 10) * Width + Width / 2 + x * 10) * 4;
        // Adding 127 rounds to the nearest digit: 255 gives 9, 85 gives 3 and 64 gives 2.
        const auto digit = [&](int channel) { return (pixels[offset + channel] * 9 + 127) / 255; };
        return fmt::format("{}{}{}", digit(0), digit(1), digit(2));
    }

    // Members are built in this order and destroyed in reverse, so the window is there before the
    // world and the renderer and outlives them both.
    IgnoredLeaks driverLeaks;
    Window window{"Test", {Width, Height}, Window::Kind::Offscreen};
    TestWorld world;
    FrameRenderer renderer;
    std::vector<uint8_t> pixels;
};

TEST_F(DrawnFrame, CopiesOfAModelShareACallAndKeepTheirOwnProperties)
{
    Load(R"(
- {name: Plain, position: [-3, 5, 0], MeshRenderer: {model: Cube}}
- {name: Grey, position: [-1, 5, 0], MeshRenderer: {model: Cube}}
- {name: White, position: [1, 5, 0], MeshRenderer: {model: Cube, material: {whiteness: 1}}}
- {name: Glowing, position: [3, 5, 0], MeshRenderer: {model: Cube, emission: [0, 1, 0]}}
- {name: OutOfView, position: [6, 0, 0], MeshRenderer: {model: Cube}}
- {name: Masked, layer: Preview, MeshRenderer: {model: Cube}}
)");
    world.Find<Renderer>("Grey").SetFloat("_Monochrome", 1);
    const FrameStats stats = Draw();
    EXPECT_EQ(stats.drawCalls, 2);
    // Four cubes of twelve triangles share one call, and the sky adds a second call with two
    // triangles. The cube at x = 6 lies beyond the visible half width of 4.5, and the camera's
    // culling mask leaves out the one on the Preview layer.
    EXPECT_EQ(stats.triangles, 4 * 12 + 2);
    EXPECT_EQ(At(-3, 5), "900");
    EXPECT_EQ(At(-1, 5), "333");
    EXPECT_EQ(At(1, 5), "999");
    EXPECT_EQ(At(3, 5), "990");
    EXPECT_EQ(At(0, 0), "009");
    EXPECT_NE(At(-5, 0), "009") << "the side bar";

    world.Find<Renderer>("Plain").SetColor("_Color", {1, 1, 1, 0.25f});
    Draw();
    // A quarter of red over three quarters of blue: 64 becomes 2 and 191 becomes 7.
    EXPECT_EQ(At(-3, 5), "207");
}

TEST_F(DrawnFrame, WhatMovedAwayLeavesNothingBehindUnderAnySky)
{
    // An opaque sky paints over the last frame in place of a clear; any other lets the clear colour through.
    const std::vector<std::vector<Color>> skies{{{0, 0, 1, 1}}, {{0, 0, 1, 0}}, {{0, 0, 1, 1}, {0, 0, 1, 0.5f}}, {}};
    for (const std::vector<Color>& sky : skies)
    {
        SCOPED_TRACE(sky.size());
        Load("- {name: Moving, position: [0, 5, 0], MeshRenderer: {model: Cube}}");
        world.Find<Lighting>("Sky").sky = sky;
        Draw();
        EXPECT_EQ(At(0, 5), "900");
        world.Find<Renderer>("Moving").GetTransform().SetPosition({0, -5, 0});
        Draw();
        EXPECT_EQ(At(0, -5), "900");
        // The comparison is with a point at the same height, because a sky of two colours need not
        // look the same at another one.
        EXPECT_EQ(At(0, 5), At(3, 5)) << "where the model was looks as where it never was";
    }
}

TEST_F(DrawnFrame, AWindowThatGrewSinceItsSizeWasReadHasBarsAroundThePicture)
{
    // The window is 120 by 160 from the start, and its new pixels are black, as a grown window's are. A frame drawn
    // while the screen still has the size read before it grew leaves a strip on the right and one along the top.
    Load("");
    renderer.SetDrawableSize([this] { return window.CurrentSizeInPixels(); });
    GetSystem<Screen>().SetWindowSize(60, 140);
    // The renderer is called directly because the fixture's Draw would also read the pixels at
    // once, while the screen is still 60 by 140. The size is put back first, as pixel() counts in
    // rows of the full Width.
    renderer.Draw();
    GetSystem<Screen>().SetWindowSize(Width, Height);
    pixels = renderer.ReadPixels();
    const auto pixel = [&](int x, int yFromTop)
    {
        const auto* rgb = &pixels[static_cast<size_t>((yFromTop * Width + x) * 4)];
        return fmt::format("{},{},{}", rgb[0], rgb[1], rgb[2]);
    };
    // Column 100 lies right of the 60 that the screen knew, and row 5 lies in the 20 rows above
    // its 140. Both are kept as text because the next Draw replaces the pixels.
    const std::string right = pixel(100, 80);
    const std::string top = pixel(30, 5);
    EXPECT_EQ(pixel(30, 80), "0,0,255") << "the picture";

    Draw();
    // Column 0 is in the ordinary side bar, 15 pixels wide, and shows the colour that the strips
    // should have had. It must not be black, or untouched pixels would pass as well.
    const std::string bar = pixel(0, 80);
    EXPECT_NE(bar, "0,0,0");
    EXPECT_EQ(right, bar);
    EXPECT_EQ(top, bar);
}

TEST_F(DrawnFrame, AnOverlayThatCoversTheScreenSparesTheViewUnderIt)
{
    Load("- {name: Model, position: [3, 5, 0], MeshRenderer: {model: Cube}}");
    bool covers = true;
    GetSystem<Graphics>().OnDrawOverlay.Subscribe(&world,
                                                  [&](DrawList& list)
                                                  {
                                                      list.AddRect({{0, 0}, {10, 10}}, {1, 1, 0});
                                                      if (covers)
                                                          list.AddOpaqueQuad({{{{0, 0, 0}, {}, {0, 1, 0}},
                                                                               {{0, 160, 0}, {}, {0, 1, 0}},
                                                                               {{90, 160, 0}, {}, {0, 1, 0}},
                                                                               {{90, 0, 0}, {}, {0, 1, 0}}}},
                                                                             nullptr);
                                                      list.AddRect({{40, 70}, {50, 90}}, {1, 1, 0});
                                                  });
    // The first frame still draws the model, the sky and the overlay. The view is left out from
    // the second frame on, yet it has to return in the very frame in which the cover is gone.
    EXPECT_EQ(Draw().drawCalls, 3);
    EXPECT_EQ(At(0, 0), "990");
    EXPECT_EQ(At(0, 3), "090");
    // This point is at (5, 10) in the overlay, inside the first rectangle, which the cover hides.
    EXPECT_EQ(At(-4, -7), "090") << "what came before the cover";
    EXPECT_EQ(Draw().drawCalls, 1) << "neither the model nor the sky";
    EXPECT_EQ(At(0, 0), "990");
    EXPECT_EQ(At(0, 3), "090");

    covers = false;
    Draw();
    EXPECT_EQ(At(3, 5), "900") << "the view comes back in the frame that the cover leaves";
    EXPECT_EQ(At(0, 3), "009");
    EXPECT_EQ(At(0, 0), "990");
    EXPECT_EQ(At(-4, -7), "990");
}

TEST(DrawList, OnlyAnUprightOpaqueQuadOverTheWholeAreaCovers)
{
    const Rect area{{0, 0}, {90, 160}};
    // The skew shifts two opposite corners, so that the sides are no longer parallel to the axes.
    const auto quad = [](Rect rect, float alpha, Vector2 skew = {})
    {
        const Color color{1, 1, 1, alpha};
        return std::array<DrawVertex, 4>{{{{rect.min, 0}, {}, color},
                                          {{rect.min.x + skew.x, rect.max.y, 0}, {}, color},
                                          {{rect.max, 0}, {}, color},
                                          {{rect.max.x - skew.x, rect.min.y + skew.y, 0}, {}, color}}};
    };
    const std::vector<std::tuple<std::string, std::array<DrawVertex, 4>, std::optional<Rect>, bool>> cases{
        {"exactly over it", quad(area, 1), std::nullopt, true},
        {"beyond it", quad({{-5, -5}, {95, 170}}, 1), Rect{{-1, -1}, {91, 161}}, true},
        {"translucent", quad(area, 0.99f), std::nullopt, false},
        {"short of an edge", quad({{0, 0}, {90, 159}}, 1), std::nullopt, false},
        {"clipped", quad(area, 1), Rect{{0, 0}, {45, 160}}, false},
        {"askew", quad({{-5, -5}, {95, 170}}, 1, {1, 1}), std::nullopt, false},
    };
    for (const auto& [name, corners, clip, covers] : cases)
    {
        DrawList list;
        list.SetCoverArea(area);
        list.AddRect({{0, 0}, {10, 10}}, {});
        list.SetClip(clip);
        list.AddOpaqueQuad(corners, nullptr);
        EXPECT_EQ(list.IsCovering(), covers) << name;
        // A cover discards what was added before it, leaving its own four vertices. Otherwise the
        // four of the earlier rectangle remain.
        EXPECT_EQ(list.Vertices().size(), covers ? 4 : 8) << name;
    }
    DrawList list;
    list.AddOpaqueQuad(quad(area, 1), nullptr);
    EXPECT_FALSE(list.IsCovering()) << "without a cover area";
}

TEST_F(DrawnFrame, TheOverlayShowsSpritesClipsAndASecondCamera)
{
    world.Content().Write("sprites/Top.svg", R"(<svg width="20" height="40"><rect width="20" height="20"/></svg>)");
    // The second camera shows 4 units in height, and its picture is placed on 40 units of the
    // overlay around the centre. A unit is therefore ten pixels there too, and the cube at y = 1
    // is found at At(0, 1).
    Load(R"(
- {name: Preview, position: [0, 0, -10], Camera: {orthographicSize: 2, cullingMask: [Preview], targetSize: 480}}
- {name: Model, position: [0, 1, 0], layer: Preview, MeshRenderer: {model: Cube}}
)");
    const auto& sprite = GetSystem<ContentLibrary>().Load<Sprite>("Top");
    GetSystem<Graphics>().OnDrawOverlay.Subscribe(&world,
                                                  [&](DrawList& list)
                                                  {
                                                      list.AddRect({{25, 60}, {65, 100}}, {},
                                                                   world.Find<Camera>("Preview").TargetRegion());
                                                      list.AddRect({{5, 60}, {25, 100}}, {}, sprite.Region(1.0f));
                                                      list.AddRect({{70, 70}, {80, 90}}, {1, 1, 0});
                                                      // The clip applies to what is added after it. It
                                                      // halves the green rectangle, so x = 25 is green at
                                                      // At(-2, -6) and x = 65 at At(2, -6) still shows the
                                                      // sky.
                                                      list.SetClip(Rect{{0, 0}, {45, 160}});
                                                      list.AddRect({{0, 0}, {90, 40}}, {0, 1, 0});
                                                  });

    EXPECT_EQ(Draw().drawCalls, 5) << "the model, the sky, the picture, sprite and colour together, the clipped one";
    EXPECT_EQ(At(0, 1), "900");
    EXPECT_EQ(At(0, -1), "009");
    // The image fills only its upper half. At(-3, 1) is at (15, 90) in the overlay and hits the
    // black part, while At(-3, -1) at height 70 looks through the empty part.
    EXPECT_EQ(At(-3, 1), "000");
    EXPECT_EQ(At(-3, -1), "009");
    EXPECT_EQ(At(3, 0), "990");
    EXPECT_EQ(At(-2, -6), "090");
    EXPECT_EQ(At(2, -6), "009");
}

} // namespace
