#pragma once

#include "Engine/Particles/ParticleSystem.h"
#include "Game/Units/Projectiles/ProjectileBehaviour.h"

/// Leaves particles where a projectile strikes, and lets content react to its launch and its hit.
class ProjectileEffects : public Component
{
public:
    static void Describe(Type<ProjectileEffects>& type);

    ActionList<> OnHittedEvent;
    ActionList<> OnLaunchedEvent;

protected:
    void Awake() override;
    virtual void HandleLaunch() { OnLaunchedEvent.Invoke(); }
    virtual void HandleHit();

    /// Plays the systems at the projectile, detached from it so that they outlast it.
    void LeaveBehind(const std::vector<Ref<ParticleSystem>>& particles) const;

    Ref<Game::ProjectileBehaviour> _projectile;
    std::vector<Ref<ParticleSystem>> _hitParticles;
};

namespace Game::Effects
{

/// The same for a boomerang, which may also come back.
class BoomerangEffects final : public ProjectileEffects
{
public:
    static void Describe(Type<BoomerangEffects>& type);

    ActionList<> OnReturnedEvent;

private:
    void Awake() override;
    void HandleReturn();

    std::vector<Ref<ParticleSystem>> _returnParticles;
};

} // namespace Game::Effects
