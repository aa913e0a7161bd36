/*
 * Turns a projectile's events into particles and into events that content can hook. Awake
 * subscribes to launch and hit; a hit first leaves the hit particles at the spot through
 * LeaveBehind, then raises OnHittedEvent. The boomerang variant adds a path of the same shape for
 * the return, reusing both the base subscriptions and LeaveBehind.
 */
#include "Game/Effects/Enemies/ProjectileEffects.h"

#include "Game/Units/Projectiles/BoomerangBehaviour.h"

void ProjectileEffects::Describe(Type<ProjectileEffects>& type)
{
    type.Field("OnHittedEvent", &ProjectileEffects::OnHittedEvent)
        .Field("OnLaunchedEvent", &ProjectileEffects::OnLaunchedEvent)
        .Field("_projectile", &ProjectileEffects::_projectile, Required)
        .Field("_hitParticles", &ProjectileEffects::_hitParticles);
}

void ProjectileEffects::Awake()
{
    _projectile->OnLaunched.Subscribe(this, &ProjectileEffects::HandleLaunch);
    _projectile->OnHitted.Subscribe(this, &ProjectileEffects::HandleHit);
}

void ProjectileEffects::HandleHit()
{
    LeaveBehind(_hitParticles);
    OnHittedEvent.Invoke();
}

void ProjectileEffects::LeaveBehind(const std::vector<Ref<ParticleSystem>>& particles) const
{
    for (const Ref<ParticleSystem>& system : particles)
    {
        if (!system)
            continue;
        // The parent tells the two cases apart: on the first hit it is set and the system is cut
        // loose, on the second it is null, since nothing here attaches it again, and the system is
        // moved instead.
        Transform& transform = system->GetTransform();
        // A pooled projectile left this system at its last hit.
        if (transform.Parent() == nullptr)
            transform.SetPosition(_projectile->GetTransform().Position());
        else
            transform.SetParent(nullptr);
        system->Restart();
    }
}

namespace Game::Effects
{

void BoomerangEffects::Describe(Type<BoomerangEffects>& type)
{
    type.Base<ProjectileEffects>()
        .Field("OnReturnedEvent", &BoomerangEffects::OnReturnedEvent)
        .Field("_returnParticles", &BoomerangEffects::_returnParticles)
        .Check([](const BoomerangEffects& effects)
               { return dynamic_cast<BoomerangBehaviour*>(effects._projectile.Get()) != nullptr; },
               "'_projectile' must be a boomerang");
}

void BoomerangEffects::Awake()
{
    ProjectileEffects::Awake();
    // The cast is unchecked; it rests on the check in Describe that _projectile is a boomerang.
    static_cast<BoomerangBehaviour&>(*_projectile).OnReturned.Subscribe(this, &BoomerangEffects::HandleReturn);
}

void BoomerangEffects::HandleReturn()
{
    LeaveBehind(_returnParticles);
    OnReturnedEvent.Invoke();
}

} // namespace Game::Effects
