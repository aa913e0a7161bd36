/*
 * Holds what the projectiles share: the layer test with its one point of damage, and the steady
 * spin, while the derived classes decide how to fly and when to stop.
 */
#include "Game/Units/Projectiles/ContactProjectile.h"

#include "Game/Units/Health/IHealth.h"

namespace Game
{

void ContactProjectile::Describe(Type<ContactProjectile>& type)
{
    type.Field("_rigidbody", &ContactProjectile::_rigidbody, Required)
        .Field("_velocity", &ContactProjectile::_velocity)
        .Field("_collisionMask", &ContactProjectile::_collisionMask);
}

bool ContactProjectile::TryHurt(const GameObject& object) const
{
    // Health is looked up only on an object that passes the layer test.
    IHealth* health = IsTarget(object) ? object.GetComponent<IHealth>() : nullptr;
    if (health != nullptr)
        health->ChangeHealth(-1, GetGameObject());
    return health != nullptr;
}

void SpinningProjectile::Describe(Type<SpinningProjectile>& type)
{
    type.Base<ContactProjectile>().Field("_rotationSpeed", &SpinningProjectile::_rotationSpeed);
}

void SpinningProjectile::Update()
{
    Transform& transform = GetTransform();
    // Multiplying on the right spins it about its own z axis, at a rate independent of the frame
    // rate.
    transform.SetLocalRotation(transform.LocalRotation() * AngleAxis(_rotationSpeed * Time::Delta(), Axis3::Forward));
}

} // namespace Game
