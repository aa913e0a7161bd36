#pragma once

#include "ArcadeIdle/Units/BaseUnitBehaviour.h"
#include "Engine/Ragdoll/Puppet.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Tweens/Tween.h"
#include "Game/Effects/ParticlesController.h"

namespace Implementations::Arcade::Effects
{

/// Keeps a unit's puppet switched off while it lives.
class RagdollController : public Component
{
public:
    static void Describe(Type<RagdollController>& type)
    {
        type.Field("_puppet", &RagdollController::_puppet, Required);
    }

    /// `force` acts on every limb.
    void Kill(Vector3 direction, float force) const;
    void Freeze() const;
    void ResetPuppet() const;

private:
    void SetCollidersEnabled(bool enabled) const;

    Ref<Puppet> _puppet;
};

/// A unit's sparks and, if it has a ragdoll, its fall and its sinking out of sight.
class UnitEffects : public ::Game::Effects::ParticlesController
{
public:
    static void Describe(Type<UnitEffects>& type);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleSpawn();
    void HandleDamage();
    void HandleDeath();
    void ShowLastHit(Vector3 direction);
    Vector3 AwayFromAttacker() const;

    Ref<BaseUnitBehaviour> _unit;
    Ref<ParticleSystem> _spawnParticles;
    Ref<ParticleSystem> _hitParticles;
    Ref<ParticleSystem> _deathParticles;
    Ref<ParticleSystem> _lastHitParticles;
    Ref<RagdollController> _ragdoll;
    float _forceStrength = 0;
    TweenHandle _activeTween;
};

/// Fades the dead to grey, and gives them their colours back when they respawn.
class DeathMonochromeEffect : public Component
{
public:
    static void Describe(Type<DeathMonochromeEffect>& type);

    Task<> SetMonochrome();
    void ResetMonochrome();

private:
    void Awake() override;

    void HandleHealthChange();
    void Apply(float value) const;

    std::vector<Ref<Renderer>> _renderers;
    Ref<ICombatTarget> _target;
    float _speed = 1; // of the fade, a real second
    Task<> _fade;
};

} // namespace Implementations::Arcade::Effects
