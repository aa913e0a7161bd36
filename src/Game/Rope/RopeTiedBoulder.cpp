/*
 * Lets a hanging boulder drop when its rope is cut and deals damage where it lands. The cut event
 * disables the joint and arms the boulder; each physics step adds the extra pull and records
 * whether it is falling, and the collision handler relies on both flags.
 */
#include "Game/Rope/RopeTiedBoulder.h"

#include "Engine/Physics/Physics.h"
#include "Game/Units/Health/IDestroyable.h"

namespace Implementations
{

namespace
{
// Negative because ChangeHealth adds its amount.
constexpr int CrushDamage = -999;
constexpr float MinFallSpeed = 0.1f;
} // namespace

void RopeTiedBoulder::Describe(Type<RopeTiedBoulder>& type)
{
    type.Field("OnRopeCutted", &RopeTiedBoulder::OnRopeCutted)
        .Field("_parentRigidbody", &RopeTiedBoulder::_parentRigidbody, Required)
        .Field("_ropeCollider", &RopeTiedBoulder::_ropeCollider, Required)
        .Field("_joint", &RopeTiedBoulder::_joint, Required)
        .Field("_gravityStrength", &RopeTiedBoulder::_gravityStrength)
        .Field("_damageMask", &RopeTiedBoulder::_damageMask);
}

void RopeTiedBoulder::Awake()
{
    _ropeCollider->OnCut.Subscribe(this, &RopeTiedBoulder::HandleRopeCutting);
}

void RopeTiedBoulder::FixedUpdate()
{
    // Multiplying by the mass makes the added acceleration the same for light and heavy boulders:
    // a strength of 0.5 adds half of gravity.
    _parentRigidbody->AddForce(Physics::Gravity * _parentRigidbody->Mass() * _gravityStrength);
    _isFalling = _parentRigidbody->Velocity().y < -MinFallSpeed;
}

void RopeTiedBoulder::HandleRopeCutting()
{
    _joint->SetEnabled(false);
    _damageable = true;
    OnRopeCutted.Invoke();
}

void RopeTiedBoulder::OnCollisionEnter(const Collision& collision)
{
    if (!_damageable)
    {
        // While tied, a contact is only answered with a force against its impulse, and nothing is
        // hurt.
        _parentRigidbody->AddForce(-collision.impulse);
        return;
    }
    if (!_isFalling || !_damageMask.Contains(collision.other.Layer()))
        return;
    if (auto* health = collision.other.GetComponent<IHealth>())
        health->ChangeHealth(CrushDamage, GetGameObject());
    // Tested separately from health, so an object that has both is damaged first and then
    // destroyed.
    if (auto* destroyable = collision.other.GetComponent<IDestroyable>())
        destroyable->Destroy(collision.contacts.front().point);
}

} // namespace Implementations
