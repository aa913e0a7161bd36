#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"

namespace AnimatorTools
{

/// Moves a float parameter to `targetVal` by `speed` a second. Run it with the caller's `StartRoutine`.
Task<> SettingFloat(Ref<Animator> animator, std::string parameter, float targetVal, float speed);

/// The value of a blend that stands at 0, walks at 0.5 and runs at 1.
float GetAnimatorMovementParam(float walkingSpeed, float runningSpeed, float speed);

/// A direction on the ground as the transform sees it, normalised and rounded to three decimals.
Vector3 GetAnimatorMovementDirection(const Transform& transform, Vector3 direction, float speed);

} // namespace AnimatorTools
