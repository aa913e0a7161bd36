/*
 * Binds the throwblade's throw, pick-up and hit events to their particle handlers. The hits end in
 * Burst, which aims an effect along the given direction and starts it over.
 */
#include "Game/Effects/ThrowbladeEffects.h"

void ThrowbladeEffects::Describe(Type<ThrowbladeEffects>& type)
{
    type.Field("_throwblade", &ThrowbladeEffects::_throwblade, Required)
        .Field("_trailFX", &ThrowbladeEffects::_trailFX)
        .Field("_sparkFX", &ThrowbladeEffects::_sparkFX)
        .Field("_bloodFX", &ThrowbladeEffects::_bloodFX)
        .Field("_shieldSparkFX", &ThrowbladeEffects::_shieldSparkFX);
}

void ThrowbladeEffects::Awake()
{
    _throwblade->OnThrew.Subscribe(this, &ThrowbladeEffects::HandleThrowing);
    _throwblade->OnPicked.Subscribe(this, &ThrowbladeEffects::HandlePicking);
    _throwblade->OnEnvironmentHit.Subscribe(this, &ThrowbladeEffects::HandleEnvironmentHit);
    _throwblade->OnEnemyHit.Subscribe(this, &ThrowbladeEffects::OnEnemyHit);
    _throwblade->OnShieldHit.Subscribe(this, &ThrowbladeEffects::HandleShieldHit);
}

void ThrowbladeEffects::Burst(const Ref<ParticleSystem>& effect, Vector3 direction)
{
    // Only the rotation needs this test, as ReloadParticles skips an empty effect. Turning comes
    // first so that the restarted burst already faces the right way.
    if (effect)
        effect->GetTransform().SetRotation(LookRotation(direction));
    ReloadParticles(effect);
}
