/*
 * Finds what 10,000 idle objects add to a frame by timing the same world without them and then
 * with them.
 */
#include "Support/TestWorld.h"
#include "bench/Budgets.h"

#include "Game/Units/Health/Health.h"

#include <benchmark/benchmark.h>

namespace
{

void IdleObjects(benchmark::State& state)
{
    constexpr int Frames = 1000;
    TestWorld world;
    GameObject& root = world.Load("[]").Root();
    const auto frameTime = [&] { return Budgets::Milliseconds([&] { world.RunFrames(Frames); }) / Frames; };

    // Must be taken before the objects exist, since it is subtracted from the later time.
    const double empty = frameTime();
    for (int index = 0; index < 10000; ++index)
        root.CreateChild("Idle").AddComponent<Health>();
    world.RunFrames(5);
    for ([[maybe_unused]] auto iteration : state)
        Budgets::AtMost("10,000 idle objects add to a frame", frameTime() - empty, 0.1, "ms");
}
BENCHMARK(IdleObjects)->Iterations(1);

} // namespace
