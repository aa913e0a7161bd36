/*
 * Reports the processor time that a frame takes in a world of 200 animated characters.
 */
#include "Support/TestWorld.h"
#include "bench/Budgets.h"

#include "Engine/Animation/Animator.h"

#include <benchmark/benchmark.h>

namespace
{

void Animators(benchmark::State& state)
{
    constexpr int Frames = 300;
    TestWorld world;
    world.Load("- {name: Runner, template: Rigs/Humanoid, Animator: {controller: Humanoid/Basic}}");
    // Starts at 1 because the loaded Runner is itself the first of the 200.
    for (int index = 1; index < 200; ++index)
        Instantiate(world.Find("Runner")).RequireComponent<Animator>().SetFloat("MovementVelocity", 0.75f);
    // Keeps first-frame setup out of the timed run.
    world.RunFrames(5);
    for ([[maybe_unused]] auto iteration : state)
        Budgets::AtMost("200 characters, each blending two clips",
                        Budgets::Milliseconds([&] { world.RunFrames(Frames); }) / Frames, 2, "ms");
}
BENCHMARK(Animators)->Iterations(1);

} // namespace
