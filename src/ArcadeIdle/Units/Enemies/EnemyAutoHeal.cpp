#include "ArcadeIdle/Units/Enemies/EnemyAutoHeal.h"

namespace Implementations::Arcade
{

void EnemyAutoHeal::Describe(Type<EnemyAutoHeal>& type)
{
    type.Field("_enemy", &EnemyAutoHeal::_enemy, Required)
        .Field("_healRate", &EnemyAutoHeal::_healRate)
        .Field("_healAmount", &EnemyAutoHeal::_healAmount)
        .Field("_particles", &EnemyAutoHeal::_particles, Required);
}

void EnemyAutoHeal::Update()
{
    if (_applyingHeal.IsRunning())
        return;
    const bool shouldHeal = ShouldHeal();
    if (shouldHeal && !_isHealing)
        _applyingHeal = StartHealing();
    else if (!shouldHeal && _isHealing)
        StopHealing();

    if (_isHealing && _healWatch.CheckTime(_healRate))
        Heal();
}

void EnemyAutoHeal::OnDisable()
{
    _applyingHeal.Stop();
    StopHealing();
    _assetsManager->RevokeAsset(_particles);
}

bool EnemyAutoHeal::ShouldHeal() const
{
    const Health& health = _enemy->GetHealth();
    return !health.IsDead() && health.CurrentHealth() < health.MaxHealth() && _enemy->searchTarget &&
           !_enemy->TargetExtist();
}

Task<> EnemyAutoHeal::StartHealing()
{
    _particleInstance = co_await _assetsManager->GetAsset(_particles, &_enemy->GetTransform());
    if (_particleInstance)
    {
        _particleInstance->GetTransform().SetLocalPosition({});
        _particleInstance->GetTransform().SetLocalRotation({});
    }
    _isHealing = true;
}

void EnemyAutoHeal::StopHealing()
{
    if (const auto instance = std::exchange(_particleInstance, nullptr))
        instance->Release();
    _isHealing = false;
}

void EnemyAutoHeal::Heal()
{
    Health& health = _enemy->GetHealth();
    const float amount = std::max(health.MaxHealth() * Clamp01(_healAmount), 1.0f);
    health.ChangeHealth(static_cast<int>(amount), GetGameObject());
    _healWatch.ResetTime();
}

} // namespace Implementations::Arcade
