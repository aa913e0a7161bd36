#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Game/Units/Health/IHealth.h"

/// A hit box on one limb, which passes everything on to its owner.
class HumanoidPart : public Component, public IHealth
{
public:
    static void Describe(Type<HumanoidPart>& type);

    void Setup(IHealth* health, Rigidbody* rigidbody);
    void SetRigidbody() { _rigidbody = GetComponent<Rigidbody>(); }

    /// The owner: unless authored, the nearest health above that is no hit box. Null when there is none.
    IHealth* GetHealth() const;
    Rigidbody* GetRigidbody() const { return _rigidbody ? _rigidbody.Get() : GetComponent<Rigidbody>(); }

    // A hit box with no owner has no health of its own: it reads as none and passes nothing on, whoever hits it.
    float MaxHealth() const override { return Owner() ? Owner()->MaxHealth() : 0; }
    float CurrentHealth() const override { return Owner() ? Owner()->CurrentHealth() : 0; }
    bool IsImmortal() const override { return Owner() && Owner()->IsImmortal(); }
    void ChangeHealth(int amount, Ref<GameObject> source) override;
    void ToggleImmortal(bool isActive) override;

private:
    Ref<IHealth> Owner() const { return GetHealth(); }

    Ref<IHealth> _health;
    Ref<Rigidbody> _rigidbody;
};

/// An authoring tool: turns every body below it into a hit box.
class SetupHitbox : public Component
{
public:
    static void Describe(Type<SetupHitbox>& type);

    void SetupHitBoxes();

private:
    Ref<IHealth> _health;
};
