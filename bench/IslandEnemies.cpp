#include "Support/IslandArena.h"
#include "bench/Budgets.h"

#include <benchmark/benchmark.h>

namespace
{

/// Enemies on a spiral round a hero who runs in circles, so that all of them keep chasing and finding paths.
double IslandFrameMilliseconds(int enemies)
{
    std::string group = "- name: Group\n  EntitySpawner: {}\n  children:\n";
    for (int index = 0; index < enemies; ++index)
    {
        const float angle = static_cast<float>(index) * 2.4f;
        const float distance = 4 + 1.2f * std::sqrt(static_cast<float>(index));
        group += fmt::format("    - {{template: Island/Units/Scout, position: [{}, 0, {}], set: {{TargetDetector: "
                             "{{_detectionRadius: 60}}, CommonEnemyBehaviour: {{_chasingRadius: 100}}}}}}\n",
                             distance * std::cos(angle), distance * std::sin(angle));
    }
    IslandArena arena;
    arena.Open(group);
    arena.Hero().GetHealth().ToggleImmortal(true);
    arena.RunSeconds(1);

    constexpr int Frames = 900;
    const auto circle = [&]
    {
        for (int frame = 0; frame < Frames; ++frame)
        {
            const float angle = static_cast<float>(frame) / 120;
            arena.Hold({std::cos(angle), std::sin(angle)});
            arena.RunFrames(1);
        }
    };
    return Budgets::Milliseconds(circle) / Frames;
}

void IslandEnemies(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        const double few = IslandFrameMilliseconds(20);
        const double many = IslandFrameMilliseconds(200);
        Budgets::Note("island frame, 20 chasing enemies", few, "ms");
        Budgets::Note("island frame, 200 chasing enemies", many, "ms");
        Budgets::AtMost("200 island enemies against 20", many / few, 12, "times");
    }
}
BENCHMARK(IslandEnemies)->Iterations(1);

} // namespace
