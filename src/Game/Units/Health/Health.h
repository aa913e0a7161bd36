#pragma once

#include "Game/Units/Health/IHealth.h"

/// Hit points. It ignores every change until its owner has called `Setup` or `Restore`.
class Health : public Component, public IHealth
{
public:
    static void Describe(Type<Health>& type);

    void Setup(int maxHealth);
    void Restore();

    float MaxHealth() const override { return static_cast<float>(_max); }
    float CurrentHealth() const override { return static_cast<float>(_current); }
    bool IsImmortal() const override { return _isImmortal; }
    void ChangeHealth(int amount, Ref<GameObject> source) override;
    void ToggleImmortal(bool isActive) override { _isImmortal = isActive; }

    bool IsDead() const { return _current <= 0; }
    const AttackInfo& LastAttack() const { return _lastAttack; }

    Event<> OnDamageTaken;
    /// With the amount asked for, not the clamped difference.
    Event<int> OnChanged;
    Event<> OnOver;

private:
    AttackInfo _lastAttack;
    int _max = 100;
    int _current = 0;
    bool _isImmortal = false;
};
