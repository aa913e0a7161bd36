/*
 * Opens the island's regions one after another and keeps the slowest single frame seen, then
 * averages 300 frames with all of them open. The measuring is done before the benchmark loop,
 * which only reports.
 */
#include "ArcadeIdle/WorldDiscovering/ComplexDiscoverable.h"
#include "Support/IslandGame.h"
#include "bench/Budgets.h"

#include <benchmark/benchmark.h>

namespace
{

void IslandRegions(benchmark::State& state)
{
    using namespace Implementations::Arcade;
    constexpr int FramesOfRising = 150; // the navigation mesh is rebuilt and the enemies stand on it
    IslandGame game({});

    double slowest = 0;
    for (ComplexDiscoverable* region : game.All<ComplexDiscoverable>())
    {
        const auto open = [&]
        {
            region->Discover();
            game.RunFrames(1);
        };
        // The call that opens the region is timed together with the frame after it, as one frame.
        slowest = std::max(slowest, Budgets::Milliseconds(open));
        for (int frame = 0; frame < FramesOfRising; ++frame)
            slowest = std::max(slowest, Budgets::Milliseconds([&] { game.RunFrames(1); }));
    }
    constexpr int Frames = 300;
    // Must follow the loop, which leaves every region open.
    const double open = Budgets::Milliseconds([&] { game.RunFrames(Frames); }) / Frames;
    for ([[maybe_unused]] auto iteration : state)
    {
        Budgets::AtMost("The slowest frame while a region opens, undrawn", slowest, 16, "ms");
        Budgets::Note("A frame of the island with everything open, undrawn", open, "ms");
    }
}
BENCHMARK(IslandRegions)->Iterations(1);

} // namespace
