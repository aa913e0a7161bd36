/*
 * Shows hits, death and respawn on a unit. UnitEffects plays particles for each and, if there is a
 * ragdoll, runs a death sequence that a respawn breaks off. RagdollController handles the puppet
 * for it: Kill at the death, Freeze before the sinking, ResetPuppet at the spawn.
 * DeathMonochromeEffect works apart from these, fading renderers to grey on its target's health
 * and restoring them on its spawn event.
 */
#include "ArcadeIdle/Effects/UnitEffects.h"

#include "ArcadeIdle/Units/IRespawnable.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"

namespace Implementations::Arcade::Effects
{

void RagdollController::Kill(Vector3 direction, float force) const
{
    _puppet->mappingWeight = 1;
    _puppet->Kill();
    // Each muscle gets the whole force, so ten muscles at 50 take 500 in all. The length of
    // `direction` plays no part.
    for (const Ref<Muscle>& muscle : _puppet->Muscles())
        muscle->GetRigidbody().AddForce(Normalized(direction) * force);
}

void RagdollController::Freeze() const
{
    _puppet->Freeze();
    // With its colliders on, the frozen body would still be an obstacle to others while it lies
    // and sinks.
    SetCollidersEnabled(false);
}

void RagdollController::ResetPuppet() const
{
    // Takes back what Freeze and Kill changed. The puppet is switched off last, after its reset.
    SetCollidersEnabled(true);
    _puppet->mappingWeight = 0;
    _puppet->Reset();
    _puppet->SetEnabled(false);
}

void RagdollController::SetCollidersEnabled(bool enabled) const
{
    for (const Ref<Muscle>& muscle : _puppet->Muscles())
        muscle->GetCollider().SetEnabled(enabled);
}

void UnitEffects::Describe(Type<UnitEffects>& type)
{
    type.Field("_unit", &UnitEffects::_unit, Required)
        .Field("_spawnParticles", &UnitEffects::_spawnParticles)
        .Field("_hitParticles", &UnitEffects::_hitParticles)
        .Field("_deathParticles", &UnitEffects::_deathParticles)
        .Field("_lastHitParticles", &UnitEffects::_lastHitParticles)
        .Field("_ragdoll", &UnitEffects::_ragdoll)
        .Field("_forceStrength", &UnitEffects::_forceStrength);
}

void UnitEffects::Awake()
{
    // Subscribed once rather than in OnEnable, so that a spawn announced while this component is
    // disabled still gets through. A unit that cannot respawn is simply not listened to.
    if (auto* respawnable = dynamic_cast<IRespawnable*>(_unit.Get()))
        respawnable->OnSpawned.Subscribe(this, &UnitEffects::HandleSpawn);
}

void UnitEffects::OnEnable()
{
    _unit->OnDamageTaken.Subscribe(this, &UnitEffects::HandleDamage);
    _unit->OnDied.Subscribe(this, &UnitEffects::HandleDeath);
}

void UnitEffects::OnDisable()
{
    if (!_unit)
        return;
    _unit->OnDamageTaken.Unsubscribe(this);
    _unit->OnDied.Unsubscribe(this);
}

void UnitEffects::HandleSpawn()
{
    // Not completed: the spawner has just put the unit where it belongs.
    _activeTween.Kill();
    if (_ragdoll)
        _ragdoll->ResetPuppet();
    PlayParticles(_spawnParticles);
}

void UnitEffects::HandleDamage()
{
    // The effect faces away from the attacker, so it points on along the blow.
    if (_hitParticles)
        _hitParticles->GetTransform().SetRotation(LookRotation(AwayFromAttacker()));
    ReloadParticles(_hitParticles);
}

void UnitEffects::HandleDeath()
{
    constexpr float LyingSeconds = 2.5f;
    constexpr float SinkSeconds = 3;
    constexpr float SinkDepth = 5;

    PlayParticles(_deathParticles);
    ShowLastHit(AwayFromAttacker());
    // Without a ragdoll the sequence below is skipped, and nothing here switches the body off.
    if (!_ragdoll)
        return;
    _ragdoll->Kill(AwayFromAttacker(), _forceStrength);
    // A unit that dies at height 0 lies for 2.5 seconds, freezes, and sinks to -5 over 3 more, so
    // its body goes off after 5.5. The handle is kept for HandleSpawn: if the sequence ran on
    // after an early respawn, it would sink the living unit and switch it off.
    _activeTween =
        Sequence()
            .AppendInterval(LyingSeconds)
            .AppendCallback([this] { _ragdoll->Freeze(); })
            .Append(Tween::MoveY(_unit->GetTransform(), GetTransform().Position().y - SinkDepth, SinkSeconds))
            .AppendCallback([this] { _unit->Body().SetActive(false); })
            .Play(*this);
}

void UnitEffects::ShowLastHit(Vector3 direction)
{
    if (!_lastHitParticles)
        return;
    Transform& burst = _lastHitParticles->GetTransform();
    // Back to the local origin first, as the next shift would otherwise add to that of the last
    // death.
    burst.SetLocalPosition({});
    // Half of `direction` back, towards the attacker.
    burst.SetPosition(burst.Position() - direction / 2.0f);
    // Turned against the camera's view, the burst faces the viewer; without a main camera it keeps
    // its rotation.
    if (const Camera* camera = Camera::Main())
        burst.SetRotation(LookRotation(-camera->GetTransform().Forward()));
    PlayParticles(_lastHitParticles);
}

Vector3 UnitEffects::AwayFromAttacker() const
{
    return _unit->GetHealth().LastAttack().DirectionTo(GetTransform().Position());
}

void DeathMonochromeEffect::Describe(Type<DeathMonochromeEffect>& type)
{
    type.Field("_renderers", &DeathMonochromeEffect::_renderers)
        .Field("_target", &DeathMonochromeEffect::_target)
        .Field("_speed", &DeathMonochromeEffect::_speed);
}

void DeathMonochromeEffect::Awake()
{
    if (!_target)
        return;
    _target->GetHealth().OnHealthChanged.Subscribe(this, &DeathMonochromeEffect::HandleHealthChange);
    if (auto* respawnable = dynamic_cast<IRespawnable*>(_target.Get()))
        respawnable->OnSpawned.Subscribe(this, &DeathMonochromeEffect::ResetMonochrome);
}

Task<> DeathMonochromeEffect::SetMonochrome()
{
    float progress = 0;
    while (progress < 1)
    {
        co_await NextFrame();
        // Unscaled time lets the fade go on while the game is slowed or paused. At a `_speed` of
        // 0.5 it takes two real seconds, and the final step applies exactly 1.
        progress = MoveTowards(progress, 1, _speed * Time::UnscaledDelta());
        Apply(progress);
    }
}

void DeathMonochromeEffect::ResetMonochrome()
{
    // Stopped first, or the fade's next frame would turn the respawned unit grey again.
    _fade.Stop();
    Apply(0);
}

void DeathMonochromeEffect::HandleHealthChange()
{
    // The event also tells of changes that do not kill, so the health itself decides.
    if (_target->GetHealth().CurrentHealth() <= 0)
        _fade = SetMonochrome();
}

void DeathMonochromeEffect::Apply(float value) const
{
    for (const Ref<Renderer>& renderer : _renderers)
        renderer->Properties().SetFloat("_Monochrome", value);
}

} // namespace Implementations::Arcade::Effects
