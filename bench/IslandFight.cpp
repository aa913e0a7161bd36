#include "ArcadeIdle/Units/Enemies/CommonEnemyBehaviour.h"
#include "ArcadeIdle/WorldDiscovering/ComplexDiscoverable.h"
#include "Support/IslandGame.h"
#include "bench/Budgets.h"
#include "bench/FrameRecorder.h"
#include "bench/PhysicsFloor.h"

#include <benchmark/benchmark.h>

namespace
{

/// With every region open, the hero fights his way north until he falls.
void IslandFight(benchmark::State& state)
{
    using namespace Implementations::Arcade;
    for ([[maybe_unused]] auto iteration : state)
    {
        constexpr int FloorFalls = 2;
        const PhysicsFloor floor;
        IslandGame game({});
        for (ComplexDiscoverable* region : game.All<ComplexDiscoverable>())
            region->Discover();
        game.Wait(10);

        // The fight cannot be played twice in reasonable time, so the floor is taken between its bouts instead.
        std::vector<double> floors{floor.Milliseconds(FloorFalls)};
        const FrameRecorder fight;
        double drawingRate = INFINITY;
        for (const CommonEnemyBehaviour* enemy : game.All<CommonEnemyBehaviour>())
        {
            if (enemy->CanBeFought() && !game.Defeat(*enemy))
                break;
            drawingRate = std::min(drawingRate, DrawingRate(game));
            floors.push_back(floor.Milliseconds(FloorFalls));
        }
        const double floorMilliseconds = Budgets::Median(floors);
        Budgets::AtMost("a fight's frame on the open island, 99th percentile",
                        fight.Milliseconds(0.99) / floorMilliseconds, 6, "x floor");
        Budgets::Note("the island fight's 99th percentile", fight.Milliseconds(0.99), "ms");
        Budgets::Note("the physics floor between its bouts", floorMilliseconds, "ms");
        Budgets::AtMost("allocations in the island's median frame", fight.Allocations(0.5), 0, "");
        Budgets::AtLeast("drawing the island at 540x960, worst view", drawingRate, 30, "fps");
    }
}
BENCHMARK(IslandFight)->Iterations(1);

} // namespace
