/*
 * Times frames of a canvas of 60 buttons, each frame running the world and then collecting its
 * overlay into a draw list. The quickest of five runs of 1000 frames, divided by 1000, is the
 * figure reported.
 */
#include "Support/TestWorld.h"
#include "bench/Budgets.h"

#include "Engine/Rendering/Graphics.h"

#include <benchmark/benchmark.h>

namespace
{

void IdleUI(benchmark::State& state)
{
    constexpr int Frames = 1000;
    constexpr int Runs = 5;
    TestWorld world;
    std::string cells;
    for (int index = 0; index < 60; ++index)
        cells += "{template: UI/AdButton, set: {./Label: {Text: {text: Claim 250}}}},";
    // Sixty cells in four columns make 15 rows. The comma after the last cell is valid in a YAML
    // flow sequence.
    world.Load("- {template: UI/Canvas, GridLayout: {columns: 4, cellSize: [260, 120]}, children: [" + cells + "]}");

    DrawList list;
    const auto runFrames = [&](int count)
    {
        for (int frame = 0; frame < count; ++frame)
        {
            world.RunFrames(1);
            // Keeps one frame's overlay from piling up on the last.
            list.Clear();
            GetSystem<Graphics>().OnDrawOverlay.Invoke(list);
        }
    };
    runFrames(5);
    for ([[maybe_unused]] auto iteration : state)
    {
        // Each run draws the same frames, so the quickest is the one that other work on the machine disturbed least.
        const double quickest =
            Budgets::Quickest(Runs, [&] { return Budgets::Milliseconds([&] { runFrames(Frames); }); });
        Budgets::AtMost("60 buttons laid out and painted", quickest / Frames, 0.5, "ms");
    }
}
BENCHMARK(IdleUI)->Iterations(1);

} // namespace
