/*
 * Blends, steps, measures and builds vectors and rotations, with the degenerate inputs settled
 * here so that callers need not test for them. Directions pass through `Normalized`, whose zero
 * result serves as the signal for "no direction" in `AngleAxis` and `LookRotation`. Stepping a
 * rotation measures the angle first and then hands the fraction to `Slerp`.
 */
#include "Engine/Core/Math.h"

namespace Engine
{

namespace
{

constexpr float ShortestLength = 0.00001f;

// Crossing with up fails for a nearly vertical direction, so from a y of 0.9 the backward axis,
// signed by y, replaces it. Straight up crosses (0, 0, -1) with (0, 1, 0) and straight down (0, 0,
// 1) with (0, -1, 0); both give (1, 0, 0).
Vector3 AnyPerpendicular(Vector3 direction)
{
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? Axis3::Up : -Axis3::Forward * direction.y, direction));
}

} // namespace

Vector2 Lerp(Vector2 from, Vector2 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Vector3 Lerp(Vector3 from, Vector3 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quaternion Lerp(Quaternion from, Quaternion to, float t)
{
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so a negative dot flips the target's
    // weight to take the shorter way round.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value)
{
    // Also works downwards: from 10 to 0, the value 2 gives -8 / -10 = 0.8.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

int RoundToInt(float value)
{
    // The clamp runs in double because a float cannot hold INT32_MAX exactly, and NaN would pass
    // through it into an undefined cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(std::nearbyint(value), INT32_MIN, INT32_MAX));
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep)
{
    const float distance = glm::distance(from, to);
    // The separate zero test matters for a negative step, which moves away from the target and
    // would divide by zero on top of it.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
{
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Vector2 Normalized(Vector2 vector)
{
    return Vector2(Normalized(Vector3(vector, 0)));
}

Vector3 Normalized(Vector3 vector)
{
    const float length = glm::length(vector);
    // A length that is infinite or NaN gives zero too.
    return length > ShortestLength && std::isfinite(length) ? vector / length : Vector3();
}

bool IsFinite(Vector3 vector)
{
    return std::isfinite(vector.x + vector.y + vector.z);
}

bool IsFinite(Quaternion rotation)
{
    return std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w);
}

float Angle(Vector3 from, Vector3 to)
{
    // Neither vector needs unit length. Adding 0.0f turns a dot of -0 into +0, so a zero vector
    // measures 0 degrees instead of 180.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0f));
}

float Angle(Quaternion from, Quaternion to)
{
    const float dot = std::abs(glm::dot(from, to));
    // The cut-off keeps rounding from handing `acos` more than 1. Angles under about 0.16 degrees
    // read as 0, which makes `RotateTowards` land on its target.
    return dot > 0.999999f ? 0 : glm::degrees(2 * std::acos(dot));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quaternion Euler(Vector3 degrees)
{
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(Quaternion rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Column 2 is the rotated forward axis. Its horizontal length is never negative, so pitch
    // stays within 90 degrees of level before wrapping.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vector3 radians(std::atan2(-axes[2].y, level), 0, 0);
    if (level > 0.0001f)
    {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    }
    else // Looking straight up or down, yaw and roll are one.
    {
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // Brings negative angles into range: -90 becomes 270.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    axis = Normalized(axis);
    return axis == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    forward = Normalized(forward);
    if (forward == Vector3())
        return {};
    Vector3 right = Normalized(glm::cross(up, forward));
    // An up vector that is zero or parallel to forward leaves no right axis, so one is picked.
    if (right == Vector3())
        right = AnyPerpendicular(forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    const float dot = glm::dot(from, to);
    // For opposite directions the quaternion below would shrink to almost zero, so a half turn
    // about a perpendicular axis is used.
    if (dot < -0.999999f)
        return AngleAxis(180, std::abs(from.z) < 0.001f ? Axis3::Forward : AnyPerpendicular(from));
    // Normalizing halves the angle: x to y gives (1, 0, 0, 1), w first, which is 90 degrees about
    // z.
    return glm::normalize(Quaternion(1 + dot, glm::cross(from, to)));
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace Engine
