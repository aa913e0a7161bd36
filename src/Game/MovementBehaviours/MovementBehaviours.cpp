/*
 * Carries out one step on a transform, a rigid body or a character controller. Steps to a point
 * stop at the point, while steps in a direction normalize it first, so its length does not affect
 * the distance covered.
 */
#include "Game/MovementBehaviours/MovementBehaviours.h"

#include "Game/MovementBehaviours/CharacterControllerExtensions.h"

void TransformMovement::MoveToPoint(Vector3 point, float speed)
{
    // With 3 units left and a speed of 5, this lands on the point.
    _transform->SetPosition(MoveTowards(_transform->Position(), point, speed));
}

void TransformMovement::MoveInDirection(Vector3 direction, float speed)
{
    _transform->SetPosition(_transform->Position() + Normalized(direction) * speed);
}

void RigidbodyMovement::MoveToPoint(Vector3 point, float speed)
{
    // A zero direction means the body is already there, and it gets no move request.
    if (Normalized(point - _rigidbody->Position()) != Vector3())
        _rigidbody->MovePosition(MoveTowards(_rigidbody->Position(), point, speed));
}

void RigidbodyMovement::MoveInDirection(Vector3 direction, float speed)
{
    _rigidbody->MovePosition(_rigidbody->Position() + Normalized(direction) * speed);
}

void CharacterControllerMovement::MoveToPoint(Vector3 point, float speed)
{
    CharacterControllerExtensions::MoveToPoint(*_controller, _controller->GetTransform().Position(), point, speed);
}

void CharacterControllerMovement::MoveInDirection(Vector3 direction, float speed)
{
    _controller->Move(Normalized(direction) * speed);
}
