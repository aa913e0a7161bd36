#pragma once

#include "Game/Units/Health/IHealth.h"

namespace Game
{

/// Goes off at the first harm, immortal or not, and hurts and pushes the bodies round it: other barrels too.
class ExplosiveBarrel : public Component, public IHealth
{
public:
    static void Describe(Type<ExplosiveBarrel>& type);

    void Explode();

    float MaxHealth() const override { return 1; }
    float CurrentHealth() const override { return _exploded ? 0 : 1; }
    bool IsImmortal() const override { return _isImmortal; }
    void ChangeHealth(int amount, Ref<GameObject> source) override;
    void ToggleImmortal(bool isActive) override { _isImmortal = isActive; }

    ActionList<> OnExploded;

private:
    float _radius = 0;
    float _force = 0;
    int _damage = 0;
    LayerMask _mask;
    bool _isImmortal = false;
    bool _exploded = false;
};

} // namespace Game
