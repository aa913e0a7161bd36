#pragma once

#include "ArcadeIdle/Effects/HeldEffect.h"
#include "ArcadeIdle/Units/Enemies/CommonEnemyBehaviour.h"
#include "Assets/AssetsManager.h"

namespace Implementations::Arcade
{

/// Heals a hurt enemy that stands at home with nobody to fight.
class EnemyAutoHeal : public Component
{
public:
    static void Describe(Type<EnemyAutoHeal>& type);
    void Construct(Assets::AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

private:
    void Awake() override { _healWatch.ResetTime(); }
    void Update() override;
    void OnDisable() override;

    bool ShouldHeal() const;
    void SetHealing(bool isHealing);
    void Heal();

    Ref<CommonEnemyBehaviour> _enemy;
    float _healRate = 0;   // seconds between heals
    float _healAmount = 0; // a fraction of the maximum health
    Effects::EffectContract _particles;

    Assets::AssetsManager* _assetsManager = nullptr;
    Effects::HeldEffect _effect;
    PassiveStopWatch _healWatch{0};
    bool _isHealing = false;
};

} // namespace Implementations::Arcade
