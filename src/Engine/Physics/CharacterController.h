#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Physics/Collider.h"

namespace Engine
{

struct ControllerColliderHit
{
    Collider& collider;
    Vector3 point;
    Vector3 normal;
};

/// An upright capsule that slides along what it meets. It needs no body to enter triggers.
class CharacterController final : public CapsuleCollider
{
public:
    static void Describe(Type<CharacterController>& type);

    /// Does nothing while disabled. Gravity is the caller's business.
    void Move(Vector3 motion);
    /// Whether the last move ended on ground no steeper than the slope limit.
    bool IsGrounded() const { return _isGrounded; }

    /// Raised at the end of a move for each collider that it met.
    Event<const ControllerColliderHit&> OnControllerColliderHit;

private:
    bool MovesItself() const override { return true; }

    float _slopeLimit = 45; // degrees
    bool _isGrounded = false;
};

} // namespace Engine
