/*
 * Drops a bomb that damages and pushes what its blast reaches. Launch resets the body and the
 * effect, FixedUpdate steers the fall, and a contact on a masked layer runs Blast and then
 * Destroy. Destroy announces the hit before Release hides the bomb, so listeners still find it
 * active with the effect attached.
 */
#include "Game/Units/Bosses/Brennix/BrennixBomb.h"

#include "Game/Units/Health/IHealth.h"

namespace Implementations
{

void BrennixBomb::Describe(Type<BrennixBomb>& type)
{
    type.Field("_rigidbody", &BrennixBomb::_rigidbody, Required)
        .Field("_collisionMask", &BrennixBomb::_collisionMask)
        .Field("_fallSpeed", &BrennixBomb::_fallSpeed)
        .Field("_explousionMask", &BrennixBomb::_explousionMask)
        .Field("_explousionOriginOffset", &BrennixBomb::_explousionOriginOffset)
        .Field("_explodeRadius", &BrennixBomb::_explodeRadius)
        .Field("_explodeForce", &BrennixBomb::_explodeForce)
        .Field("_damage", &BrennixBomb::_damage)
        .Field("_explousion", &BrennixBomb::_explousion, Required);
}

void BrennixBomb::Launch(Vector3 direction)
{
    ProjectileBehaviour::Launch(direction);
    _explousion->SetParent(&GetTransform());
    _explousion->SetLocalPosition(Axis3::Up);
    // Cleared after the base call, so the fall starts from rest, whatever the base class did with
    // the direction.
    _rigidbody->SetVelocity({});
    _rigidbody->SetAngularVelocity({});
    _rigidbody->SetKinematic(false);
    _launched = true;
    OnLaunched.Invoke();
}

void BrennixBomb::Destroy()
{
    OnHitted.Invoke();
    Release();
}

void BrennixBomb::Release()
{
    // Detached first, or the effect would be switched off along with the bomb.
    _explousion->SetParent(nullptr);
    GetGameObject().SetActive(false);
}

void BrennixBomb::FixedUpdate()
{
    constexpr float DriftSpeed = 2;
    if (!_launched)
        return;
    Vector3 position = _rigidbody->Position();
    // At 2 units a second, a bomb dropped at z 1 reaches z 0 after half a second.
    position.z = MoveTowards(position.z, 0, DriftSpeed * Time::Delta());
    _rigidbody->SetPosition(position);
    _rigidbody->AddForce(-Axis3::Up * _fallSpeed, ForceMode::Acceleration);
}

void BrennixBomb::OnCollisionEnter(const Collision& collision)
{
    if (!_launched || !_collisionMask.Contains(collision.other.Layer()))
        return;
    Blast();
    Destroy();
}

void BrennixBomb::Blast()
{
    const Vector3 center = GetTransform().Position();
    std::vector<Collider*> reached;
    Physics::OverlapSphere(center, _explodeRadius, _explousionMask, reached);
    for (const Collider* collider : reached)
    {
        auto* health = collider->GetComponent<IHealth>();
        // A collider without health on its own object is neither hurt nor pushed.
        if (health == nullptr)
            continue;
        health->ChangeHealth(-_damage, GetGameObject());
        // The offset moves the origin of the push only; the search stays centred on the bomb.
        if (Rigidbody* body = collider->AttachedRigidbody())
            body->AddExplosionForce(_explodeForce, center + _explousionOriginOffset, _explodeRadius, 1,
                                    ForceMode::Impulse);
    }
}

} // namespace Implementations
