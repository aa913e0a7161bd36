#include "Support/IslandArena.h"
#include "bench/Budgets.h"

#include <benchmark/benchmark.h>

namespace
{

/// Enemies on a spiral round a hero who runs in circles. All of them see the hero: on a long leash they keep chasing
/// and pile up behind it, and on a short one they keep giving up and walking home.
std::vector<double> IslandFrames(int enemies, float spacing, float leash)
{
    std::string group = "- name: Group\n  EntitySpawner: {}\n  children:\n";
    for (int index = 0; index < enemies; ++index)
    {
        const float angle = static_cast<float>(index) * 2.4f;
        const float distance = 4 + spacing * std::sqrt(static_cast<float>(index));
        group += fmt::format("    - {{template: Island/Units/Scout, position: [{}, 0, {}], set: {{TargetDetector: "
                             "{{_detectionRadius: 60}}, CommonEnemyBehaviour: {{_chasingRadius: {}}}}}}}\n",
                             distance * std::cos(angle), distance * std::sin(angle), leash);
    }
    IslandArena arena;
    arena.Open(group);
    arena.Hero().GetHealth().ToggleImmortal(true);
    arena.RunSeconds(1);

    constexpr int Frames = 900;
    std::vector<double> milliseconds;
    for (int frame = 0; frame < Frames; ++frame)
    {
        const float angle = static_cast<float>(frame) / 120;
        arena.Hold({std::cos(angle), std::sin(angle)});
        milliseconds.push_back(Budgets::Milliseconds([&] { arena.RunFrames(1); }));
    }
    return milliseconds;
}

/// The runs alternate, and each frame counts as the quickest of its runs: the simulation does the same each time.
void Compare(const std::string& kind, float spacing, float leash)
{
    constexpr int Pairs = 5;
    Budgets::QuickestFrames few;
    Budgets::QuickestFrames many;
    for (int pair = 0; pair < Pairs; ++pair)
    {
        if (pair % 2 == 0)
            few.Add(IslandFrames(20, spacing, leash));
        many.Add(IslandFrames(200, spacing, leash));
        if (pair % 2 != 0)
            few.Add(IslandFrames(20, spacing, leash));
    }
    const auto perFrame = [](const Budgets::QuickestFrames& frames)
    { return frames.Total() / static_cast<double>(frames.Milliseconds().size()); };
    Budgets::Note(fmt::format("An island frame with 20 {} enemies", kind), perFrame(few), "ms");
    Budgets::Note(fmt::format("An island frame with 200 {} enemies", kind), perFrame(many), "ms");
    Budgets::AtMost(fmt::format("200 {} enemies against 20", kind), many.Total() / few.Total(), 12, "x");
}

void IslandEnemies(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        Compare("chasing", 1.2f, 100);
        Compare("leashed", 2, 4.5f);
    }
}
BENCHMARK(IslandEnemies)->Iterations(1);

} // namespace
