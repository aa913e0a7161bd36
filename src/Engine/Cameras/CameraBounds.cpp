/*
 * Keeps a camera's view inside a rectangle by finding where its middle ray meets the rectangle's
 * plane, and sliding the camera in x and y until that point is far enough from the edges.
 */
#include "Engine/Cameras/CameraBounds.h"

#include "Engine/Content/Type.h"
#include "Engine/Scene/Transform.h"

namespace Engine
{

void CameraBounds::Describe(Type<CameraBounds>& type)
{
    type.Field("size", &CameraBounds::_size)
        .Check([](const CameraBounds& bounds) { return bounds._size.x > 0 && bounds._size.y > 0; },
               "size must be above 0");
}

void CameraBounds::Confine(CameraState& state, Viewport viewport) const
{
    const Vector3 forward = state.rawOrientation * Axis3::Forward;
    // A ray nearly along the plane, or away from it, meets it too far off or not at all.
    if (forward.z < 0.1f)
        return;

    const Vector3 center = GetTransform().Position();
    const float distance = (center.z - state.position.z) / forward.z;
    const Vector2 focus(state.position + forward * distance);

    // How far the view reaches in the rectangle's plane for each unit of its half height; further when tilted.
    const auto onPlane = [&](Vector3 axis)
    {
        const Vector3 edge = state.rawOrientation * axis;
        return glm::abs(Vector2(edge - forward * (edge.z / forward.z)));
    };
    const Vector2 reach = onPlane(Axis3::Right) * viewport.aspect + onPlane(Axis3::Up);

    const Vector2 half = _size / 2.0f;
    const float halfHeight = viewport.orthographic ? state.orthographicSize
                                                   : std::abs(distance) * std::tan(glm::radians(state.fieldOfView) / 2);

    // With a 12 by 22 rectangle, aspect 0.5, no tilt and a half height of 10, the view reaches 5
    // by 10, so its middle may stray 1 each way. Without the floor at 0, a larger view would make
    // the clamp's limits cross.
    const Vector2 slack = glm::max(half - reach * halfHeight, 0.0f);
    const Vector2 confined = glm::clamp(focus, Vector2(center) - slack, Vector2(center) + slack);
    state.position += Vector3(confined - focus, 0);
}

} // namespace Engine
