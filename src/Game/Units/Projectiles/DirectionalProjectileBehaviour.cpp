/*
 * Launch frees the body and pushes it once; the first contact on its layers hurts, raises the hit
 * event and releases the missile, stopped, for reuse.
 */
#include "Game/Units/Projectiles/DirectionalProjectileBehaviour.h"

namespace Implementations
{

void DirectionalProjectileBehaviour::Describe(Type<DirectionalProjectileBehaviour>& type)
{
    type.Base<ContactProjectile>().Action("Destroy", &DirectionalProjectileBehaviour::Destroy);
}

void DirectionalProjectileBehaviour::Launch(Vector3 direction)
{
    ProjectileBehaviour::Launch(direction);
    // Comes before the push, because a kinematic body ignores forces.
    _rigidbody->SetKinematic(false);
    _rigidbody->AddForce(Normalized(direction) * _velocity, ForceMode::VelocityChange);
    _launched = true;
    OnLaunched.Invoke();
}

void DirectionalProjectileBehaviour::Release()
{
    _launched = false;
    _rigidbody->SetVelocity({});
    _rigidbody->SetAngularVelocity({});
    _rigidbody->SetKinematic(true);
    ReleaseInstance();
}

void DirectionalProjectileBehaviour::Destroy()
{
    OnHitted.Invoke();
    Release();
}

void DirectionalProjectileBehaviour::HandleContact(const GameObject& other)
{
    // The flag drops further contacts after the release, so one flight deals one hit.
    if (!_launched || !IsTarget(other))
        return;
    TryHurt(other);
    Destroy();
}

} // namespace Implementations
