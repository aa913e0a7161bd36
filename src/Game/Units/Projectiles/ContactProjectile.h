#pragma once

#include "Engine/Physics/Collision.h"
#include "Game/Units/Projectiles/ProjectileBehaviour.h"

namespace Game
{

/// A body that deals one point of damage to what it touches on its layers.
class ContactProjectile : public ProjectileBehaviour, public IContactListener
{
public:
    static void Describe(Type<ContactProjectile>& type);

protected:
    bool IsTarget(const GameObject& object) const { return _collisionMask.Contains(object.Layer()); }
    /// False when the object is not on the projectile's layers, or has no health.
    bool TryHurt(const GameObject& object) const;

    Ref<Rigidbody> _rigidbody;
    float _velocity = 0; // units a second

private:
    LayerMask _collisionMask;
};

/// One that spins, and flies on through the triggers that it hurts.
class SpinningProjectile : public ContactProjectile
{
public:
    static void Describe(Type<SpinningProjectile>& type);

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override { TryHurt(other.GetGameObject()); }

    float _rotationSpeed = 0; // degrees a second
};

} // namespace Game
