/*
 * Turns the boss's animator events and life events into particles and sounds. OrvashEffects and
 * OrvashAudioPlayer listen to the same two sources but know nothing of each other, and each
 * matches the event names "Attack", "Burn" and "Jump" for itself, so a renamed event has to change
 * in both. The effects subscribe once in Awake, the sounds anew at each enable. LunithProjectileFX
 * stands apart from the boss and hooks into the launch of a projectile.
 */
#include "Game/Units/Bosses/Orvash/OrvashParts.h"

namespace Implementations::Effects
{

void OrvashEffects::Describe(Type<OrvashEffects>& type)
{
    type.Field("_orvash", &OrvashEffects::_orvash, Required)
        .Field("_eventsListener", &OrvashEffects::_eventsListener, Required)
        .Field("_animator", &OrvashEffects::_animator, Required)
        .Field("_swordFireFX", &OrvashEffects::_swordFireFX)
        .Field("_windFireFX", &OrvashEffects::_windFireFX)
        .Field("_poofFX", &OrvashEffects::_poofFX, Required)
        .Field("_trailFX", &OrvashEffects::_trailFX);
}

void OrvashEffects::Awake()
{
    _eventsListener->OnEventReceived.Subscribe(this, &OrvashEffects::HandleAnimatorEvent);
    _orvash->OnDeath.Subscribe(this, &OrvashEffects::HandleDeath);
    _orvash->OnDisabled.Subscribe(this, &OrvashEffects::HandleDisabling);
}

void OrvashEffects::HandleAnimatorEvent(const std::string& message)
{
    // The sword's fire, lit by "Burn", goes out with the blow itself. A message that matches no
    // branch is ignored.
    if (message == "Attack")
    {
        StopParticles(_swordFireFX);
    }
    else if (message == "Burn")
    {
        PlayParticles(_windFireFX);
        PlayParticles(_swordFireFX);
    }
    else if (message == "Jump")
    {
        // An exact comparison: only a JumpNum of 0 starts the trail, and a jump with any other
        // number ends it.
        if (_animator->GetFloat("JumpNum") == 0)
            PlayParticles(_trailFX);
        else
            StopParticles(_trailFX);
    }
}

void OrvashEffects::HandleDeath()
{
    StopParticles(_swordFireFX);
    StopParticles(_windFireFX);
}

void OrvashEffects::HandleDisabling()
{
    // Out of the boss's hierarchy first, so that the burst does not go out together with him.
    _poofFX->GetTransform().SetParent(nullptr);
    PlayParticles(_poofFX);
}

void LunithProjectileFX::Describe(Type<LunithProjectileFX>& type)
{
    type.Base<ProjectileEffects>().Field("_hitParticlesContainer", &LunithProjectileFX::_hitParticlesContainer,
                                         Required);
}

void LunithProjectileFX::HandleLaunch()
{
    // The base class handles the launch only after the particles are back at the container's
    // origin.
    for (const Ref<ParticleSystem>& system : _hitParticles)
    {
        system->GetTransform().SetParent(_hitParticlesContainer.Get());
        system->GetTransform().SetLocalPosition({});
    }
    ProjectileEffects::HandleLaunch();
}

} // namespace Implementations::Effects

namespace Implementations::Audio
{

void OrvashAudioPlayer::Describe(Type<OrvashAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>()
        .Field("_orvash", &OrvashAudioPlayer::_orvash, Required)
        .Field("_eventsListener", &OrvashAudioPlayer::_eventsListener, Required)
        .Field("_attackSound", &OrvashAudioPlayer::_attackSound)
        .Field("_windSound", &OrvashAudioPlayer::_windSound)
        .Field("_jumpSound", &OrvashAudioPlayer::_jumpSound)
        .Field("_enemyDeathHandler", &OrvashAudioPlayer::_enemyDeathHandler)
        .Field("_enemyHitHandler", &OrvashAudioPlayer::_enemyHitHandler);
}

void OrvashAudioPlayer::OnEnable()
{
    _eventsListener->OnEventReceived.Subscribe(this, &OrvashAudioPlayer::HandleAnimatorEvent);
    _orvash->OnDeath.Subscribe(this, [this] { PlayKey(_enemyDeathHandler); });
    _orvash->OnDamaged.Subscribe(this, [this] { PlayKey(_enemyHitHandler); });
}

void OrvashAudioPlayer::OnDisable()
{
    // Pairs with OnEnable, which subscribes all three again.
    _eventsListener->OnEventReceived.Unsubscribe(this);
    _orvash->OnDeath.Unsubscribe(this);
    _orvash->OnDamaged.Unsubscribe(this);
}

void OrvashAudioPlayer::HandleAnimatorEvent(const std::string& message) const
{
    // Keeps a death animation's events silent. The death sound has its own subscription and does
    // not pass through here.
    if (_orvash->IsDead())
        return;
    if (message == "Attack")
        PlayKey(_attackSound);
    else if (message == "Burn")
        PlayKey(_windSound);
    else if (message == "Jump")
        PlayKey(_jumpSound);
}

} // namespace Implementations::Audio
