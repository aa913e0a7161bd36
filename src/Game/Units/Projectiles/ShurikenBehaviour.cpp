/*
 * Launch resets the rotation and gives one push along the direction, whatever its length; a
 * collision on its layers hurts, raises the hit event and deactivates the object.
 */
#include "Game/Units/Projectiles/ShurikenBehaviour.h"

namespace Game
{

void ShurikenBehaviour::Launch(Vector3 direction)
{
    SetMovementDirection(direction);
    GetTransform().SetRotation(Quaternion());
    _rigidbody->AddForce(Normalized(direction) * _velocity, ForceMode::VelocityChange);
    OnLaunched.Invoke();
}

void ShurikenBehaviour::OnCollisionEnter(const Collision& collision)
{
    if (!IsTarget(collision.other))
        return;
    TryHurt(collision.other);
    OnHitted.Invoke();
    GetGameObject().SetActive(false);
}

} // namespace Game
