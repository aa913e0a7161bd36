/*
 * Measures how long a tall scene takes to draw into an offscreen window, and what it costs in draw
 * calls and triangles. One untimed draw comes first and supplies those two counts. The 60 timed
 * frames then redraw the same scene, since the world runs no frames in between.
 */
#include "Support/TestWorld.h"
#include "bench/Budgets.h"

#include "Engine/Host/Window.h"
#include "Engine/Rendering/FrameRenderer.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

std::string CrowdedTower()
{
    std::string scene = R"(
- {name: Eye, position: [0, 10, -30], rotation: [8, 0, 0], Camera: {}}
- {template: Backdrops/Amber}
- {template: Ruins/Floor, position: [0, -4, 0]}
- {template: Ruins/LeftWall, position: [-7, 22, 0], scale: [4, 44, 2.4]}
- {template: Ruins/RightWall, position: [7, 22, 0], scale: [4, 44, 2.4]}
- {template: Characters/Hero}
)";
    // Four objects a storey make 80 in all. Odd storeys stand at x = 1 * 7 - 3.5 = 3.5 and even
    // ones at -3.5, at heights from 2 to 40.
    for (int storey = 1; storey <= 20; ++storey)
    {
        for (const auto* name : {"Ruins/Ledge", "Ruins/Torch", "Ruins/Vines", "Characters/Sentinel"})
            scene += fmt::format("- {{template: {}, position: [{}, {}, 0]}}\n", name, storey % 2 * 7 - 3.5, storey * 2);
    }
    return scene;
}

void DrawTower(benchmark::State& state)
{
    constexpr int Frames = 60;
    const Window window("Benchmark", {540, 960}, Window::Kind::Offscreen);
    TestWorld world;
    world.Load(CrowdedTower());
    FrameRenderer renderer;
    const FrameStats stats = renderer.Draw();
    // Waits for the first picture, so that none of its work runs into the timed frames.
    renderer.ReadPixels();

    for ([[maybe_unused]] auto iteration : state)
    {
        // The driver draws on threads of its own, so this is wall-clock time; reading the pixels waits for them.
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < Frames; ++frame)
        {
            renderer.Draw();
            renderer.ReadPixels();
        }
        const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
        Budgets::AtMost("a crowded tower is drawn in", time.count() / Frames, 33, "ms");
        Budgets::AtMost("a crowded tower takes", stats.drawCalls, 100, "draw calls");
        Budgets::AtMost("a crowded tower has", stats.triangles, 60000, "triangles");
    }
}
BENCHMARK(DrawTower)->Iterations(1);

} // namespace
