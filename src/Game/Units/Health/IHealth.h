#pragma once

#include "Engine/Engine.h"

struct AttackInfo
{
    Ref<GameObject> source;
    int damage = 0; // as passed to ChangeHealth: a hit is negative

    /// From the source to a position; zero when the source no longer exists.
    Vector3 DirectionTo(Vector3 position) const
    {
        return source ? position - source->GetTransform().Position() : Vector3();
    }
};

/// Anything that can be hurt, in either mode.
class IHealth
{
public:
    virtual ~IHealth() = default;

    virtual float MaxHealth() const = 0;
    virtual float CurrentHealth() const = 0;
    virtual bool IsImmortal() const = 0;
    /// Damage is negative. `source` is the attacker or its missile.
    virtual void ChangeHealth(int amount, Ref<GameObject> source) = 0;
    virtual void ToggleImmortal(bool isActive) = 0;

    Event<> OnHealthChanged;
};
