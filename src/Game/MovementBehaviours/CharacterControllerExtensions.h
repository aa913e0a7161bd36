#pragma once

#include "Engine/Engine.h"
#include "Engine/Physics/CharacterController.h"

namespace CharacterControllerExtensions
{

/// One step of at most `speed`; never overshoots.
void MoveToPoint(CharacterController& controller, Vector3 from, Vector3 to, float speed);
/// One full step, which may overshoot, unless the target is within 0.1.
void MoveTowardsTarget(CharacterController& controller, Vector3 from, Vector3 to, float speed);

} // namespace CharacterControllerExtensions
