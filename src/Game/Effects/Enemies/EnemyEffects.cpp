/*
 * Answers enemy events with particles and a change of material. The components subscribe on
 * waking: both shape changes of a rolling enemy share one handler, while a death acts on two sets
 * of particles and starts a fade to monochrome. That fade is a coroutine that raises one shader
 * value over several frames.
 */
#include "Game/Effects/Enemies/EnemyEffects.h"

#include "Game/Units/Enemies/Sentinels/RollingEnemyBehaviour.h"

void RollingEnemyEffects::Describe(Type<RollingEnemyEffects>& type)
{
    type.Field("_rollingBehaviour", &RollingEnemyEffects::_rollingBehaviour, Required)
        .Field("_particles", &RollingEnemyEffects::_particles);
}

void RollingEnemyEffects::Awake()
{
    _rollingBehaviour->OnBeacmeHuman.Subscribe(this, &RollingEnemyEffects::HandleStateChanges);
    _rollingBehaviour->OnBeacmeWheel.Subscribe(this, &RollingEnemyEffects::HandleStateChanges);
}

namespace Game::Effects
{

void EnemyDeathParticles::Describe(Type<EnemyDeathParticles>& type)
{
    type.Field("_enemy", &EnemyDeathParticles::_enemy, Required)
        .Field("_particles", &EnemyDeathParticles::_particles)
        .Field("_endingParticles", &EnemyDeathParticles::_endingParticles);
}

void EnemyDeathParticles::Awake()
{
    _enemy->OnDeath.Subscribe(this, [this] { ReloadParticles(_particles); });
    _enemy->OnDeath.Subscribe(this, [this] { StopParticles(_endingParticles); });
}

void EnemyDeathMonocromeFX::Describe(Type<EnemyDeathMonocromeFX>& type)
{
    type.Field("_renderers", &EnemyDeathMonocromeFX::_renderers)
        .Field("_enemy", &EnemyDeathMonocromeFX::_enemy, Required)
        .Field("_speed", &EnemyDeathMonocromeFX::_speed);
}

void EnemyDeathMonocromeFX::Awake()
{
    _enemy->OnDeath.Subscribe(this, &EnemyDeathMonocromeFX::Fade);
    // One block for each renderer in the same order, since `Fade` pairs them by index.
    for (const Ref<Renderer>& renderer : _renderers)
        _propertyBlocks.push_back(renderer->GetPropertyBlock());
}

Task<> EnemyDeathMonocromeFX::Fade()
{
    float progress = 0;
    while (progress < 1)
    {
        // Unscaled time keeps the pace when game time slows. The speed is a share for each second,
        // so 0.5 takes two seconds, and the last step lands exactly on 1.
        progress = MoveTowards(progress, 1, Time::UnscaledDelta() * _speed);
        for (size_t index = 0; index < _renderers.size(); ++index)
        {
            _propertyBlocks[index].SetFloat("_Monochrome", progress);
            // A property block affects this renderer alone and leaves a shared material as it is.
            _renderers[index]->SetPropertyBlock(_propertyBlocks[index]);
        }
        co_await NextFrame();
    }
}

} // namespace Game::Effects
