#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Space is left-handed: x right, y up, z away from the viewer. Angles are degrees.
// Vectors start at zero, and quaternions and matrices at identity.
namespace Engine
{

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;

namespace Axis3
{
inline const Vector3 Right(1, 0, 0);
inline const Vector3 Up(0, 1, 0);
inline const Vector3 Forward(0, 0, 1);
} // namespace Axis3

struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// `Lerp` and `Slerp` clamp `t` to 0..1.
inline float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Color Lerp(Color from, Color to, float t);
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Halves go to the even neighbour.
int RoundToInt(float value);

/// These land on the target when it is within reach.
float MoveTowards(float from, float to, float maxStep);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

inline float SqrLength(Vector3 vector)
{
    return glm::dot(vector, vector);
}

/// Zero when the vector is no longer than 0.00001.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
bool IsFinite(Vector3 vector);
bool IsFinite(Quaternion rotation);

float Angle(Vector3 from, Vector3 to);
float Angle(Quaternion from, Quaternion to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// Applied z, then x, then y.
Quaternion Euler(Vector3 degrees);
/// Each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Identity for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis3::Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

} // namespace Engine
