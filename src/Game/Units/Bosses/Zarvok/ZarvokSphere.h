/*
 * Declares a sphere projectile and two listeners, one for particles and one for sound. Both hold a
 * reference to the sphere and learn of its spawning and its hit through events, so the sphere
 * itself refers to neither.
 */
#pragma once

#include "Engine/Particles/ParticleSystem.h"
#include "Game/Audio/AudioPlayer.h"
#include "Game/Units/Bosses/ConjuredProjectile.h"

namespace Game
{

/// Spins, and bursts on the first thing that it strikes.
class ZarvokSphereBehaviour final : public ConjuredProjectile
{
public:
    static void Describe(Type<ZarvokSphereBehaviour>& type);

    void Launch(Vector3 direction) override;
    void Release() override;

private:
    // Puts the sphere on the held layer from the start, before any Launch or Release has set one.
    void Awake() override { GetGameObject().SetLayer(_inactiveLayer); }
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    float _rotationSpeed = 0; // degrees a second
    int _inactiveLayer = 0;   // while held
    int _activeLayer = 0;     // in flight
};

class VarnikSphereEffects final : public Component
{
public:
    static void Describe(Type<VarnikSphereEffects>& type);

    // Raised after the hit particles have been detached and restarted.
    ActionList<> OnHittedEvent;
    ActionList<> OnSpawnedEvent;

private:
    void Awake() override;
    void HandleSpawn();
    void HandleHit();

    Ref<ZarvokSphereBehaviour> _sphere;
    // Children of the sphere from its spawning until a hit, when they are let go to play out on
    // their own.
    std::vector<Ref<ParticleSystem>> _hitParticles;
    std::vector<Ref<ParticleSystem>> _spawnParticles;
};

} // namespace Game

namespace Implementations::Audio
{

class ZarvokSphereAudioPlayer final : public SimpleAudioPlayer
{
public:
    static void Describe(Type<ZarvokSphereAudioPlayer>& type);

private:
    void Awake() override;

    Ref<::Game::ZarvokSphereBehaviour> _zarvok;
    AudioKey _spawnedKey;
    AudioKey _destroyedKey;
};

} // namespace Implementations::Audio
