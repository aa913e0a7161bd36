/*
 * Runs particle effects from short scenes and counts their particles at chosen moments. The times
 * and rates are picked so that each count can be worked out by hand from bursts, delays,
 * lifetimes, clocks and distances. The last test looks at the draw list instead, to see that
 * different effects end up in one batch.
 */
#include "Support/TestWorld.h"

#include "Engine/Particles/ParticleWorld.h"
#include "Engine/Rendering/Graphics.h"

#include <gtest/gtest.h>

TEST(Particles, AnEffectPlaysUntilItsLastChildIsDoneAndThenCostsNothing)
{
    TestWorld world;
    world.Load(R"(
- name: Effect
  ParticleSystem: {burst: 5, lifetime: 0.2, playOnEnable: true, stopAction: Deactivate}
  children: [{name: Late, ParticleSystem: {delay: 0.3, burst: 2, lifetime: 0.5}}]
)");
    auto& effect = world.Find<ParticleSystem>("Effect");
    int stops = 0;
    effect.OnStopped.Subscribe(&world, [&] { ++stops; });

    world.RunSeconds(0.1f);
    // The first burst would be gone 0.25 s after loading, so the five particles counted below come
    // from this restart and are 0.15 s old.
    effect.Restart();
    world.RunSeconds(0.15f);
    EXPECT_EQ(effect.Particles().size(), 5U);
    world.RunSeconds(0.5f);
    // At 0.65 s the effect's own particles are long gone, but its child's burst at 0.3 s lives
    // until 0.8 s and keeps the whole effect playing.
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(world.Find<ParticleSystem>("Late").Particles().size(), 2U);

    world.RunSeconds(0.3f);
    EXPECT_FALSE(effect.IsPlaying());
    // One stop in all, so the restart did not count as one.
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(world.Find("Effect").IsActiveSelf());
    EXPECT_EQ(GetSystem<ParticleWorld>().systems.Count(), 0U);
}

TEST(Particles, RatesFollowTheirClockAndStoppingLetsParticlesLiveOn)
{
    TestWorld world;
    world.Load(R"(
- {name: Scaled, ParticleSystem: {playOnEnable: true, loop: true, rate: 20, lifetime: 2}}
- {name: Real, ParticleSystem: {playOnEnable: true, loop: true, rate: 20, lifetime: 2, unscaledTime: true}}
- {name: Capped, ParticleSystem: {playOnEnable: true, loop: true, rate: 1e12, lifetime: 2, maxParticles: 7}}
)");
    Time::SetScale(0.25f);
    // The real clock gives 1.03 * 20 = 20.6, so 20 particles; the scaled one gives 1.03 * 0.25 *
    // 20 = 5.15, so 5.
    world.RunSeconds(1.03f);
    auto& real = world.Find<ParticleSystem>("Real");
    real.Stop();
    world.RunFrames(5);

    EXPECT_FALSE(real.IsPlaying());
    EXPECT_EQ(real.Particles().size(), 20U);
    EXPECT_EQ(world.Find<ParticleSystem>("Scaled").Particles().size(), 5U);
    EXPECT_EQ(world.Find<ParticleSystem>("Capped").Particles().size(), 7U);
}

TEST(Particles, ATrailCoversAJumpFromPlayToStopButNotThePlacingOfAPooledEffect)
{
    TestWorld world;
    world.Load(
        "- {name: Trail, ParticleSystem: {playOnEnable: true, loop: true, rateOverDistance: 2, maxParticles: 50}}");
    auto& trail = world.Find<ParticleSystem>("Trail");
    // Moved before its first frame, as a pooled effect is when placed, so these 5 units must leave
    // no trail.
    trail.GetTransform().SetPosition({0, 5, 0});
    world.RunFrames(1);
    EXPECT_TRUE(trail.Particles().empty());

    // Ten units at 2 a unit give 20 particles and one more for the start. A thousand units would
    // need far more than the cap of 50, yet the trail must still reach from end to end.
    for (const float length : {10.0f, 1000.0f})
    {
        trail.GetTransform().SetPosition({0, 0, 0});
        trail.Restart();
        trail.GetTransform().SetPosition({length, 0, 0});
        // No frame runs between the jump and this call, so stopping has to emit what the jump is
        // owed.
        trail.Stop();
        ASSERT_GE(trail.Particles().size(), 21U);
        EXPECT_NEAR(trail.Particles().front().position.x, 0, 0.01f);
        EXPECT_NEAR(trail.Particles().back().position.x, length, 0.01f);
    }
}

TEST(Particles, AConeLeavesAlongTheForwardAxisAtTheObjectsScale)
{
    TestWorld world;
    world.Load("- {name: Cone, rotation: [0, 90, 0], scale: 2, ParticleSystem: {shape: Cone, angle: 20, speed: 3}}");
    auto& cone = world.Find<ParticleSystem>("Cone");
    cone.Emit(40);
    ASSERT_EQ(cone.Particles().size(), 40U);
    for (const Particle& particle : cone.Particles())
    {
        // A turn of 90 degrees about the up axis points forward to the right. Speed 3 at scale 2
        // gives the 6 below.
        EXPECT_LE(Angle(particle.velocity, Axis3::Right), 20.1f);
        EXPECT_NEAR(glm::length(particle.velocity), 6, 0.001f);
    }
}

TEST(Particles, EffectsOfEveryKindShareOneDrawCall)
{
    TestWorld world;
    world.Load(R"(
- {name: Eye, position: [0, 0, -20], Camera: {}}
- name: All
  ParticleSystem: {playOnEnable: true}
  children: [{template: Effects/Explosion}, {template: Effects/BladeTrail}, {template: Effects/Confetti}, {template: Effects/Fire}]
)");
    world.RunFrames(2);
    world.Find("All").GetTransform().SetPosition({2, 0, 0});
    world.RunFrames(2);

    DrawList list;
    GetSystem<Graphics>().OnDrawWorld.Invoke(world.Find<Camera>("Eye"), list);
    // Guards against an almost empty list, which would also make a single batch.
    EXPECT_GT(list.Vertices().size(), 400U);
    EXPECT_EQ(list.Batches().size(), 1U);
}
