/*
 * Checks that the delayed enabling counts scaled time, restarts on reactivation and copes with a
 * destroyed target listed before a live one.
 */
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

TEST(EnablingDelayed, WaitsInGameTimeAndStartsOverWhenReactivated)
{
    TestWorld world;
    world.Load(R"(
- name: Timer
  EnablingDelayed: {_objectsToEnable: [/Gone, /Late], _time: 0.5, _triggerOnEnable: true}
- {name: Gone}
- {name: Late, active: false}
)");
    world.Find("Gone").Destroy();
    Time::SetScale(0.5f);
    world.RunSeconds(0.9f);
    world.Find("Timer").SetActive(false);
    world.Find("Timer").SetActive(true);

    // At half speed, 0.9 s counts as 0.45, short of 0.5. Had the first 0.45 been kept, Late would
    // already be on; 0.2 s more makes 0.55.
    world.RunSeconds(0.9f);
    EXPECT_FALSE(world.Find("Late").IsActiveSelf());
    world.RunSeconds(0.2f);
    EXPECT_TRUE(world.Find("Late").IsActiveSelf());
}
