#pragma once

#include "Engine/Engine.h"

/// `rotationSpeed` is the most degrees to turn by or, for the smooth ones, the fraction of the way.
namespace TransformExtensions
{

/// These two look at a point without tilting up or down.
void LookToTarget(Transform& transform, Vector3 target, float rotationSpeed);
void LookTargetSmooth(Transform& transform, Vector3 target, float rotationSpeed);

/// These do nothing for a zero direction.
void LookInDirection(Transform& transform, Vector3 direction, float rotationSpeed);
void LookInDirection(Transform& transform, Vector3 direction, Vector3 up, float rotationSpeed);
void LookInDirectionSmooth(Transform& transform, Vector3 direction, float rotationSpeed);
void LookInDirectionSmooth(Transform& transform, Vector3 direction, Vector3 up, float rotationSpeed);

} // namespace TransformExtensions
