#include "Game/Loading/LevelsLoadingManager.h"
#include "Support/LevelPlayer.h"
#include "bench/Budgets.h"
#include "bench/FrameRecorder.h"
#include "bench/PhysicsFloor.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace
{

constexpr int LevelCount = 20;

/// The greatest of a figure over the levels, and where it was.
struct Worst
{
    void Add(double figure, int number)
    {
        if (figure > value || level == 0)
            *this = {figure, number};
    }

    std::string Named(std::string_view figure) const { return fmt::format("{} (worst: level {})", figure, level); }

    double value = 0;
    int level = 0;
};

/// Each level's fight is played several times, in turn with falls of the floor. Each frame counts as the quickest of
/// its plays, which do the same each time, and the floor as the quickest of its falls.
void LevelFights(benchmark::State& state)
{
    constexpr int Pairs = 3;
    constexpr int FloorFalls = 2;
    for ([[maybe_unused]] auto iteration : state)
    {
        const PhysicsFloor floor;
        Worst frameTime;
        Worst allocations;
        double worstMilliseconds = 0;
        double worstFloor = 0;
        for (int number = 1; number <= LevelCount; ++number)
        {
            Budgets::QuickestFrames fight;
            double levelFloor = INFINITY;
            for (int pair = 0; pair < Pairs; ++pair)
            {
                if (pair % 2 != 0)
                    levelFloor = std::min(levelFloor, floor.Milliseconds(FloorFalls));
                LevelGame game(number);
                const FrameRecorder frames;
                LevelPlayer(game).Play(40);
                game.Wait(1); // The last ragdoll falls.
                allocations.Add(frames.Allocations(0.5), number);
                fight.Add(frames.Frames());
                if (pair % 2 == 0)
                    levelFloor = std::min(levelFloor, floor.Milliseconds(FloorFalls));
            }
            const double percentile = Quantile(fight.Milliseconds(), 0.99);
            frameTime.Add(percentile / levelFloor, number);
            if (frameTime.level == number)
                std::tie(worstMilliseconds, worstFloor) = std::pair(percentile, levelFloor);
        }
        Budgets::AtMost(frameTime.Named("a fight's frame, 99th percentile"), frameTime.value, 4, "x floor");
        Budgets::Note("that fight's 99th percentile", worstMilliseconds, "ms");
        Budgets::Note("the physics floor beside it", worstFloor, "ms");
        Budgets::AtMost(allocations.Named("allocations in the median frame"), allocations.value, 0, "");
    }
}
BENCHMARK(LevelFights)->Iterations(1);

/// The software rasteriser draws on threads of its own, which other work on the machine takes, so one run says little.
/// Every case is drawn in each of several passes over them all, so that a change in the load meets them alike; each
/// plays the same frames every time, and counts as its quickest pass, the one that the load disturbed least.
void LevelDrawing(benchmark::State& state)
{
    constexpr int Passes = 3;
    for ([[maybe_unused]] auto iteration : state)
    {
        std::vector<double> levelRates(LevelCount, 0);
        double storeRate = 0;
        for (int pass = 0; pass < Passes; ++pass)
        {
            for (int number = 1; number <= LevelCount; ++number)
            {
                LevelGame game(number);
                LevelPlayer(game).Play(2);
                double& rate = levelRates.at(number - 1);
                rate = std::max(rate, DrawingRate(game));
            }
            LevelGame game(8);
            game.Click("Store");
            game.Wait(1);
            storeRate = std::max(storeRate, DrawingRate(game));
        }

        Worst frameSeconds;
        for (int number = 1; number <= LevelCount; ++number)
            frameSeconds.Add(1 / levelRates.at(number - 1), number);
        Budgets::AtLeast(frameSeconds.Named("drawing at 540x960"), 1 / frameSeconds.value, 30, "fps");
        Budgets::AtLeast("drawing the store over a level", storeRate, 30, "fps");
    }
}
BENCHMARK(LevelDrawing)->Iterations(1);

/// Without the log, which only the driver keeps.
double HeapMegabytes(const Driver& game)
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd - game.LogText().capacity()) / (1 << 20);
}

/// Plays the cycle round and round. Loads 50 and 254 are of the same level, so that the two can be compared.
void LevelChanges(benchmark::State& state)
{
    constexpr int FirstLook = 50;
    constexpr int LastLook = FirstLook + 12 * (LevelCount - 3);
    for ([[maybe_unused]] auto iteration : state)
    {
        LevelGame game(1);
        Worst change;
        RunState early;
        double earlyHeap = 0;
        for (int load = 1; load <= LastLook; ++load)
        {
            if (!LevelPlayer(game).Win(30))
                throw std::runtime_error(fmt::format("Level {} was not won", game.Level().Config().Number()));
            FrameRecorder frames;
            game.Service<Game::Loading::LevelsLoadingManager>().OnUnload.Subscribe(&frames, &FrameRecorder::Clear);
            game.GoOn();
            change.Add(frames.TotalMilliseconds(), game.Level().Config().Number());
            if (load == FirstLook)
            {
                early = game.State();
                earlyHeap = HeapMegabytes(game);
            }
        }
        const auto growth = [](size_t from, size_t to) { return static_cast<double>(to) - static_cast<double>(from); };
        Budgets::AtMost(change.Named("all frames of one level change"), change.value, 100, "ms");
        Budgets::AtMost("growth from the 50th to the 254th level: heap", HeapMegabytes(game) - earlyHeap, 2, "MB");
        Budgets::AtMost("the same: live objects", growth(early.liveObjects, game.State().liveObjects), 0, "");
        Budgets::AtMost("the same: live tasks", growth(early.liveTasks, game.State().liveTasks), 0, "");
    }
}
BENCHMARK(LevelChanges)->Iterations(1);

} // namespace
