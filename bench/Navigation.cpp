#include "Support/TestWorld.h"
#include "bench/Budgets.h"

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshSurface.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace
{

/// An island of five by five regions, each 16 square with a few rocks and trees.
NavMeshSurface& LoadTestIsland(TestWorld& world)
{
    world.Load(R"(
- {name: Island, NavMeshSurface: {}}
- {name: Walker, active: false, NavMeshAgent: {}}
- name: Region
  active: false
  BoxCollider: {size: [16, 1, 16], center: [0, -0.5, 0]}
  children:
    - {name: Rock, position: [-5, 0, 4], rotation: [0, 25, 0], BoxCollider: {size: [2, 4, 3]}}
    - {name: Tree, position: [5, 1, 5], CapsuleCollider: {height: 4}}
    - {name: Stump, position: [4, 0, -5], SphereCollider: {radius: 1}}
)");
    for (int x = 0; x < 5; ++x)
    {
        for (int z = 0; z < 5; ++z)
        {
            GameObject& region = Instantiate(world.Find("Region"), Vector3(x, 0, z) * 16.0f, {});
            region.SetName(fmt::format("Region {} {}", x, z));
            region.SetActive(true);
        }
    }
    return world.Find<NavMeshSurface>("Island");
}

/// A whole build and that of one region in turn, each pair in a world of its own, since only the first build of a
/// world is whole.
void NavigationRebuild(benchmark::State& state)
{
    constexpr int Pairs = 5;
    for ([[maybe_unused]] auto iteration : state)
    {
        std::vector<double> wholes;
        std::vector<double> shares;
        for (int pair = 0; pair < Pairs; ++pair)
        {
            TestWorld world;
            NavMeshSurface& surface = LoadTestIsland(world);
            const auto buildTime = [&] { return Budgets::Milliseconds([&] { surface.BuildNavMesh(); }); };
            const double whole = buildTime();
            world.Find("Region 2 2").SetActive(false);
            surface.BuildNavMesh();
            world.Find("Region 2 2").SetActive(true);
            wholes.push_back(whole);
            shares.push_back(buildTime() / whole);
        }
        Budgets::Note("Navigation of an 80x80 island, whole", Budgets::Median(wholes), "ms");
        Budgets::AtMost("Opening a 16x16 region, share of that", Budgets::Median(shares), 0.25, "x");
    }
}
BENCHMARK(NavigationRebuild)->Iterations(1);

/// The agents are shared among that many regions, and keep crossing their own. Each frame's time, those that set the
/// destinations with the first of their round.
std::vector<double> CrowdFrames(int count, int regions)
{
    constexpr int Rounds = 30;
    constexpr int FramesPerRound = 60;
    TestWorld world;
    LoadTestIsland(world).BuildNavMesh();
    const auto spotOf = [&](int agent)
    {
        const int region = agent % regions;
        const int row = region / 5;
        return Vector3(region % 5, 0, row) * 16.0f + Vector3(Random().Range(-6, 6), 0, Random().Range(-6, 6));
    };

    std::vector<NavMeshAgent*> agents;
    for (int index = 0; index < count; ++index)
    {
        GameObject& walker = Instantiate(world.Find("Walker"), spotOf(index), {});
        walker.SetActive(true);
        agents.push_back(&walker.RequireComponent<NavMeshAgent>());
    }
    std::vector<double> milliseconds;
    for (int round = 0; round < Rounds; ++round)
    {
        double setting = Budgets::Milliseconds(
            [&]
            {
                for (int index = 0; index < count; ++index)
                    agents[index]->SetDestination(spotOf(index));
            });
        for (int frame = 0; frame < FramesPerRound; ++frame)
            milliseconds.push_back(std::exchange(setting, 0) + Budgets::Milliseconds([&] { world.RunFrames(1); }));
    }
    return milliseconds;
}

/// The walk is the same each time, so each frame counts as the quickest of its runs, and the cases take turns.
void NavigationCrowd(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        constexpr int Runs = 5;
        Budgets::QuickestFrames many;
        Budgets::QuickestFrames dense;
        Budgets::QuickestFrames spread;
        for (int run = 0; run < Runs; ++run)
        {
            if (run % 2 == 0)
                many.Add(CrowdFrames(200, 20));
            dense.Add(CrowdFrames(20, 2));
            spread.Add(CrowdFrames(20, 20));
            if (run % 2 != 0)
                many.Add(CrowdFrames(200, 20));
        }
        Budgets::Note("A frame of 200 walking agents", many.Total() / static_cast<double>(many.Milliseconds().size()),
                      "ms");
        Budgets::AtMost("200 agents against 20, equally dense", many.Total() / dense.Total(), 12, "x");
        Budgets::Note("200 agents against 20, on the same ground", many.Total() / spread.Total(), "x");
    }
}
BENCHMARK(NavigationCrowd)->Iterations(1);

} // namespace
