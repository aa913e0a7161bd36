/*
 * Stateless helpers for animator parameters: one eases a float over several frames, one maps a
 * speed to a blend value, and one turns a direction into the transform's frame.
 */
#include "Game/Tools/Animation/AnimatorTools.h"

Task<> AnimatorTools::SettingFloat(Ref<Animator> animator, std::string parameter, float targetVal, float speed)
{
    float value = animator->GetFloat(parameter);
    // The animator is tested again after each frame, as it may be destroyed during the wait. The
    // speed must be positive for the value to arrive.
    while (animator && value != targetVal)
    {
        value = MoveTowards(value, targetVal, speed * Time::Delta());
        animator->SetFloat(parameter, value);
        co_await NextFrame();
    }
}

float AnimatorTools::GetAnimatorMovementParam(float walkingSpeed, float runningSpeed, float speed)
{
    // Also keeps a walking speed of 0 from giving 0 / 0 below.
    if (speed == 0)
        return 0;
    // With a walking speed of 2, a speed of 1 gives 0.5 * 1 / 2 = 0.25, and a speed of 2 gives
    // 0.5.
    if (speed <= walkingSpeed)
        return 0.5f * speed / walkingSpeed;
    return speed <= runningSpeed ? 0.5f * speed / runningSpeed + 0.5f : 1;
}

Vector3 AnimatorTools::GetAnimatorMovementDirection(const Transform& transform, Vector3 direction, float /*speed*/)
{
    const Vector3 forward = transform.Forward();
    // Angle has no sign, so forward.x supplies it. Facing along +X the angle is 90 degrees, and
    // the direction (1, 0, 0) becomes (0, 0, 1).
    const float angle = glm::radians(Angle(forward, Axis3::Forward)) * (forward.x < 0 ? -1.0f : 1.0f);
    const Vector2 turned = Normalized(Vector2(direction.x * std::cos(angle) - direction.z * std::sin(angle),
                                              direction.x * std::sin(angle) + direction.z * std::cos(angle)));
    const auto rounded = [](float value) { return static_cast<float>(RoundToInt(value * 1000)) / 1000; };
    return {rounded(turned.x), 0, rounded(turned.y)};
}
