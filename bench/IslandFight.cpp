#include "ArcadeIdle/Units/Enemies/CommonEnemyBehaviour.h"
#include "ArcadeIdle/WorldDiscovering/ComplexDiscoverable.h"
#include "Support/IslandGame.h"
#include "bench/Budgets.h"
#include "bench/FrameRecorder.h"
#include "bench/PhysicsFloor.h"

#include <benchmark/benchmark.h>

namespace
{

using Implementations::Arcade::CommonEnemyBehaviour;

/// With every region open, the hero fights his way north until he falls; `afterBout` runs after each enemy he defeats.
template <class AfterBout>
void Fight(const AfterBout& afterBout)
{
    using namespace Implementations::Arcade;
    IslandGame game({});
    for (ComplexDiscoverable* region : game.All<ComplexDiscoverable>())
        region->Discover();
    game.Wait(10);
    afterBout(game);
    for (const CommonEnemyBehaviour* enemy : game.All<CommonEnemyBehaviour>())
    {
        if (enemy->CanBeFought() && !game.Defeat(*enemy))
            break;
        afterBout(game);
    }
}

/// The software rasteriser draws on threads of its own, which other work on the machine takes, so each view is drawn
/// in each of several plays of the same fight, and counts as its quickest, the one that the load disturbed least.
void IslandFight(benchmark::State& state)
{
    constexpr int Plays = 3;
    for ([[maybe_unused]] auto iteration : state)
    {
        constexpr int FloorFalls = 2;
        const PhysicsFloor floor;
        // The fight's frames are timed in the first play alone, so the floor is taken between its bouts instead.
        std::vector<double> floors;
        std::optional<FrameRecorder> fight;
        std::vector<double> drawingRates;
        Fight(
            [&](Driver& game)
            {
                if (fight)
                    drawingRates.push_back(DrawingRate(game));
                floors.push_back(floor.Milliseconds(FloorFalls));
                if (!fight)
                    fight.emplace();
            });
        // Later plays only draw, and must meet the same views.
        for (int play = 1; play < Plays; ++play)
        {
            size_t view = 0;
            bool started = false;
            Fight(
                [&](Driver& game)
                {
                    if (std::exchange(started, true))
                    {
                        if (view == drawingRates.size())
                            throw std::runtime_error("a later play of the island fight met more enemies");
                        drawingRates[view] = std::max(drawingRates[view], DrawingRate(game));
                        ++view;
                    }
                });
            if (view != drawingRates.size())
                throw std::runtime_error("a later play of the island fight met fewer enemies");
        }

        const double floorMilliseconds = Budgets::Median(floors);
        Budgets::AtMost("a fight's frame on the open island, 99th percentile",
                        fight->Milliseconds(0.99) / floorMilliseconds, 6, "x floor");
        Budgets::Note("the island fight's 99th percentile", fight->Milliseconds(0.99), "ms");
        Budgets::Note("the physics floor between its bouts", floorMilliseconds, "ms");
        Budgets::AtMost("allocations in the island's median frame", fight->Allocations(0.5), 0, "");
        Budgets::AtLeast("drawing the island at 540x960, worst view", std::ranges::min(drawingRates), 30, "fps");
    }
}
BENCHMARK(IslandFight)->Iterations(1);

} // namespace
