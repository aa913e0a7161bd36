/*
 * Declares the components that give the boss his particles and sounds, and one that readies a
 * projectile's hit particles for the next flight. Each of the boss's two listeners holds a
 * reference to him for his life events and one to the animator's event listener for the timing of
 * his moves.
 */
#pragma once

#include "Game/Audio/AudioPlayer.h"
#include "Game/Effects/Enemies/ProjectileEffects.h"
#include "Game/Effects/ParticlesController.h"
#include "Game/Units/Bosses/Orvash/OrvashBehaviour.h"

namespace Implementations::Effects
{

class OrvashEffects final : public ::Game::Effects::ParticlesController
{
public:
    static void Describe(Type<OrvashEffects>& type);

private:
    void Awake() override;
    void HandleAnimatorEvent(const std::string& message);
    void HandleDeath();
    void HandleDisabling();

    Ref<OrvashBehaviour> _orvash;
    Ref<AnimatorEventsListener> _eventsListener;
    Ref<Animator> _animator;
    // Burns from the event "Burn" to the next "Attack" or to the boss's death.
    Ref<ParticleSystem> _swordFireFX;
    Ref<ParticleSystem> _windFireFX;
    // Leaves the boss's hierarchy when he is disabled.
    Ref<ParticleSystem> _poofFX;
    Ref<ParticleSystem> _trailFX;
};

/// For a projectile that flies again and again: each launch fetches back the particles that the last hit left.
class LunithProjectileFX final : public ProjectileEffects
{
public:
    static void Describe(Type<LunithProjectileFX>& type);

private:
    void HandleLaunch() override;

    Ref<Transform> _hitParticlesContainer;
};

} // namespace Implementations::Effects

namespace Implementations::Audio
{

class OrvashAudioPlayer final : public SimpleAudioPlayer
{
public:
    static void Describe(Type<OrvashAudioPlayer>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleAnimatorEvent(const std::string& message) const;

    Ref<OrvashBehaviour> _orvash;
    Ref<AnimatorEventsListener> _eventsListener;
    AudioKey _attackSound;
    AudioKey _windSound;
    AudioKey _jumpSound;
    // A sound key like the three above, played when the boss dies.
    AudioKey _enemyDeathHandler;
    AudioKey _enemyHitHandler;
};

} // namespace Implementations::Audio
