#include "Support/IslandArena.h"
#include "bench/Budgets.h"

#include <benchmark/benchmark.h>

namespace
{

/// Enemies on an even spiral round a hero who runs in circles. All of them see the hero: on a short leash they keep
/// chasing, giving up and walking home, and on a long one they pile up behind it.
double IslandFrameMilliseconds(int enemies, float leash)
{
    std::string group = "- name: Group\n  EntitySpawner: {}\n  children:\n";
    for (int index = 0; index < enemies; ++index)
    {
        const float angle = static_cast<float>(index) * 2.4f;
        const float distance = 4 + 2 * std::sqrt(static_cast<float>(index));
        group += fmt::format("    - {{template: Island/Units/Scout, position: [{}, 0, {}], set: {{TargetDetector: "
                             "{{_detectionRadius: 60}}, CommonEnemyBehaviour: {{_chasingRadius: {}}}}}}}\n",
                             distance * std::cos(angle), distance * std::sin(angle), leash);
    }
    IslandArena arena;
    arena.Open(group);
    arena.Hero().GetHealth().ToggleImmortal(true);
    arena.RunSeconds(1);

    constexpr int Frames = 760; // one lap
    const auto circle = [&]
    {
        for (int frame = 0; frame < Frames; ++frame)
        {
            const float angle = static_cast<float>(frame) / 120;
            arena.Hold({std::cos(angle), std::sin(angle)});
            arena.RunFrames(1);
        }
    };
    // The best lap, because other work on the machine slows the larger crowd more.
    return std::min({Budgets::Milliseconds(circle), Budgets::Milliseconds(circle), Budgets::Milliseconds(circle)}) /
           Frames;
}

void IslandEnemies(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        const double few = IslandFrameMilliseconds(20, 4.5f);
        const double many = IslandFrameMilliseconds(200, 4.5f);
        Budgets::Note("An island frame with 20 active enemies", few, "ms");
        Budgets::Note("An island frame with 200", many, "ms");
        Budgets::AtMost("200 active enemies against 20", many / few, 12, "x");
        Budgets::Note("The same, unleashed and piled on the hero",
                      IslandFrameMilliseconds(200, 100) / IslandFrameMilliseconds(20, 100), "x");
    }
}
BENCHMARK(IslandEnemies)->Iterations(1);

} // namespace
