/*
 * Checks a timer ticked by hand and a stopwatch that reads the game's clock.
 */
#include "Game/Tools/Timers.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

TEST(Timers, ACoolDownStopsGrowingOnceFinished)
{
    MyTimer timer(1, 0, true);
    for (int tick = 0; tick < 4; ++tick)
        timer.Tick(0.4f);
    // Ticks of 0.4 pass the limit of 1 at 1.2; the fourth adds nothing, and the time isn't cut
    // back to 1.
    EXPECT_FLOAT_EQ(timer.Time(), 1.2f);
    EXPECT_TRUE(timer.Finished());
}

TEST(Timers, APassiveStopWatchCountsGameTime)
{
    TestWorld world;
    world.RunSeconds(1);
    const PassiveStopWatch watch;
    Time::SetScale(0);
    world.RunSeconds(1);
    EXPECT_FALSE(watch.CheckTime(0.01f));
    Time::SetScale(0.5f);
    world.RunSeconds(1);
    // The second before the watch was made doesn't count, the frozen one adds 0, and the one at
    // half speed adds 0.5.
    EXPECT_NEAR(watch.CurrentTime(), 0.5f, 1e-4f);
}
