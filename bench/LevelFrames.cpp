/*
 * Throws the blade 100 times in level 3, and times the frames of its flight apart from the press
 * that teleports the hero.
 */
#include "Support/LevelGame.h"
#include "bench/Budgets.h"

#include <benchmark/benchmark.h>

namespace
{

void LevelFrames(benchmark::State& state)
{
    constexpr int Throws = 100;
    constexpr int FramesOfFlight = 40;
    LevelGame game(3);
    game.StartLevel();

    double frames = 0;
    double slowestTeleport = 0;
    for (int index = 0; index < Throws; ++index)
    {
        // Into the near corner, where nothing dies and the hero must be moved clear of two walls.
        game.Throw({-1, -1});
        // Sums 100 * 40 = 4000 frames in all, the number that it is divided by below.
        frames += Budgets::Milliseconds([&] { game.RunFrames(FramesOfFlight); });
        // Timed alone, so that the slowest press is not averaged away.
        slowestTeleport = std::max(slowestTeleport, Budgets::Milliseconds([&] { game.Press(LevelGame::Thumb); }));
        game.Release();
    }
    for ([[maybe_unused]] auto iteration : state)
    {
        Budgets::AtMost("A frame of level 3 with the blade away, undrawn", frames / (Throws * FramesOfFlight), 1, "ms");
        Budgets::AtMost("The slowest frame with a teleport", slowestTeleport, 3, "ms");
    }
}
BENCHMARK(LevelFrames)->Iterations(1);

} // namespace
