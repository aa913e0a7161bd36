/*
 * Offers one movement interface over three ways of moving an object, so a caller can step a unit
 * without knowing which it has. Each class holds a reference to the thing it moves and keeps no
 * other state.
 */
#pragma once

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Rigidbody.h"
#include "Game/MovementBehaviours/IMovementBehaviour.h"

/* Writes the position directly, without going through a body or a controller. */
class TransformMovement final : public IMovementBehaviour
{
public:
    explicit TransformMovement(Transform& transform) : _transform(transform) {}

    void MoveToPoint(Vector3 point, float speed) override;
    void MoveInDirection(Vector3 direction, float speed) override;

private:
    Ref<Transform> _transform;
};

/* Asks the body to move instead of setting its position. */
class RigidbodyMovement final : public IMovementBehaviour
{
public:
    explicit RigidbodyMovement(Rigidbody& rigidbody) : _rigidbody(rigidbody) {}

    void MoveToPoint(Vector3 point, float speed) override;
    void MoveInDirection(Vector3 direction, float speed) override;

private:
    Ref<Rigidbody> _rigidbody;
};

/* Goes through the controller's Move, straight at the point and without looking for a path. */
class CharacterControllerMovement final : public IMovementBehaviour
{
public:
    explicit CharacterControllerMovement(CharacterController& controller) : _controller(controller) {}

    void MoveToPoint(Vector3 point, float speed) override;
    void MoveInDirection(Vector3 direction, float speed) override;

private:
    Ref<CharacterController> _controller;
};
