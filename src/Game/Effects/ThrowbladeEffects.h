/*
 * Holds the particle effects of a throwblade and the handlers that run them: the trail lasts from
 * throw to pick-up, and each kind of hit has its own burst.
 */
#pragma once

#include "Game/Effects/ParticlesController.h"
#include "Game/Weapons/Throwblade.h"

class ThrowbladeEffects : public Game::Effects::ParticlesController
{
public:
    static void Describe(Type<ThrowbladeEffects>& type);

private:
    void Awake() override;

    void HandleThrowing() { ReloadParticles(_trailFX); }
    void HandlePicking() { StopParticles(_trailFX); }
    /* Aims the sparks along the normal of the first contact, so the collision must carry at least
       one. */
    void HandleEnvironmentHit(const Collision& collision) { Burst(_sparkFX, collision.contacts.front().normal); }
    void OnEnemyHit(Vector3 direction) { Burst(_bloodFX, direction); }
    void HandleShieldHit(const Collision& collision) { Burst(_shieldSparkFX, collision.contacts.front().normal); }
    void Burst(const Ref<ParticleSystem>& effect, Vector3 direction);

    Ref<Throwblade> _throwblade;
    Ref<ParticleSystem> _trailFX;
    Ref<ParticleSystem> _sparkFX;
    Ref<ParticleSystem> _bloodFX;
    Ref<ParticleSystem> _shieldSparkFX;
};
