/*
 * Restores a hurt enemy's health in steps and shows a particle effect for as long as healing
 * lasts. Update asks ShouldHeal in each frame and hands the answer to SetHealing, and Heal then
 * runs at the pace that _healWatch sets.
 */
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
    SetHealing(ShouldHeal());
    if (_isHealing && _healWatch.CheckTime(_healRate))
        Heal();
}

void EnemyAutoHeal::OnDisable()
{
    SetHealing(false);
    _assetsManager->RevokeAsset(_particles);
}

bool EnemyAutoHeal::ShouldHeal() const
{
    const Health& health = _enemy->GetHealth();
    return !health.IsDead() && health.CurrentHealth() < health.MaxHealth() && _enemy->searchTarget &&
           !_enemy->TargetExtist();
}

void EnemyAutoHeal::SetHealing(bool isHealing)
{
    // std::exchange stores the new state and returns the old one, so the effect is touched only
    // when the answer changes.
    if (std::exchange(_isHealing, isHealing) == isHealing)
        return;
    if (isHealing)
        _effect.Show(_assetsManager, &_particles, _enemy->GetTransform());
    else
        _effect.Hide();
}

void EnemyAutoHeal::Heal()
{
    Health& health = _enemy->GetHealth();
    // At least one point is healed: 5% of 10 is 0.5, which the cast below would cut to 0.
    const float amount = std::max(health.MaxHealth() * Clamp01(_healAmount), 1.0f);
    health.ChangeHealth(static_cast<int>(amount), GetGameObject());
    _healWatch.ResetTime();
}

} // namespace Implementations::Arcade
