/*
 * Turns a transform towards a point or along a direction, either by a limited step or by a share
 * of the way. The point versions flatten the offset first, while the direction versions can tilt
 * and use `Axis3::Up` when no up vector is given. Each call makes a single step, so a gradual turn
 * needs repeated calls.
 */
#include "Game/Extensions/TransformExtensions.h"

#include "Game/Extensions/Vector3Extension.h"

namespace TransformExtensions
{

namespace
{

// Compares the squared length, so the limit is a length of 0.00001. Shorter vectors give no usable
// direction to look along.
bool IsNearlyZero(Vector3 direction)
{
    return SqrLength(direction) < 1e-10f;
}

// Height is dropped from the offset: a target 3 along x, 5 up and 4 along z gives the direction
// (3, 0, 4).
Quaternion LevelLookAt(const Transform& transform, Vector3 target)
{
    return LookRotation(Vector3Extension::ExcludeY(target - transform.Position()));
}

} // namespace

void LookToTarget(Transform& transform, Vector3 target, float rotationSpeed)
{
    transform.SetRotation(RotateTowards(transform.Rotation(), LevelLookAt(transform, target), rotationSpeed));
}

void LookTargetSmooth(Transform& transform, Vector3 target, float rotationSpeed)
{
    transform.SetRotation(Lerp(transform.Rotation(), LevelLookAt(transform, target), rotationSpeed));
}

void LookInDirection(Transform& transform, Vector3 direction, float rotationSpeed)
{
    LookInDirection(transform, direction, Axis3::Up, rotationSpeed);
}

void LookInDirection(Transform& transform, Vector3 direction, Vector3 up, float rotationSpeed)
{
    if (!IsNearlyZero(direction))
        transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(direction, up), rotationSpeed));
}

void LookInDirectionSmooth(Transform& transform, Vector3 direction, float rotationSpeed)
{
    LookInDirectionSmooth(transform, direction, Axis3::Up, rotationSpeed);
}

void LookInDirectionSmooth(Transform& transform, Vector3 direction, Vector3 up, float rotationSpeed)
{
    if (!IsNearlyZero(direction))
        transform.SetRotation(Lerp(transform.Rotation(), LookRotation(direction, up), rotationSpeed));
}

} // namespace TransformExtensions
