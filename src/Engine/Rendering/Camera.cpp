/*
 * Derives sizes, matrices and viewport points from a camera's settings and its transform. The half
 * extent of the view at a given distance is the shared step behind viewport points and pixel
 * scale. Enabled cameras stand in a list held by Graphics, from which the main one is picked.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine
{

void Camera::Describe(Type<Camera>& type)
{
    type.Field("orthographic", &Camera::_orthographic)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("nearClip", &Camera::_nearClip)
        .Field("farClip", &Camera::_farClip)
        .Field("cullingMask", &Camera::_cullingMask)
        .Field("targetSize", &Camera::_targetSize);
}

Camera* Camera::Main()
{
    Camera* main = nullptr;
    GetSystem<Graphics>().cameras.ForEach(
        [&](Camera& camera)
        {
            if (!camera.HasTarget())
                main = &camera;
        });
    return main;
}

void Camera::OnEnable()
{
    GetSystem<Graphics>().cameras.Add(*this, _entry);
}

Vector2 Camera::PixelSize() const
{
    // A target of 200 by 100 on a screen 1440 wide grows by 4/3 to 266.7 by 133.3, and is rounded
    // up to 267 by 134.
    constexpr float ReferenceWidth = 1080;
    const Vector2 screen = GetSystem<Screen>().Size();
    return HasTarget() ? glm::ceil(_targetSize * screen.x / ReferenceWidth) : screen;
}

float Camera::Aspect() const
{
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Vector2 Camera::HalfExtentAt(float distance) const
{
    // An orthographic view is equally large at any distance. In perspective, 40 degrees at a
    // distance of 10 give 10 * tan(20°), about 3.64.
    const float height = _orthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) / 2);
    return {height * Aspect(), height};
}

Matrix4 Camera::ViewProjection() const
{
    const Vector2 half = HalfExtentAt(_nearClip);
    const Matrix4 projection = _orthographic
                                   ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip)
                                   : glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _nearClip, _farClip);
    const Transform::Pose pose = GetTransform().DrawnPose();
    // Composed with a scale of one, so that the object's own scale does not stretch the view.
    return projection * glm::inverse(ComposeMatrix(pose.position, pose.rotation, Vector3(1)));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 local = glm::inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
    const Vector2 half = HalfExtentAt(local.z);
    // In perspective the extent is zero at the camera's own plane, where the centre is returned in
    // place of a division by zero.
    return {(half.y != 0 ? Vector2(local) / half : Vector2()) * 0.5f + 0.5f, local.z};
}

float Camera::PixelsPerUnit(Vector3 world) const
{
    // The near plane bounds the distance, as a point at or behind the camera would give an
    // infinite or negative scale. An orthographic size of 10 on 1920 pixels gives 1920 / 20 = 96.
    return PixelSize().y / (2 * HalfExtentAt(std::max(WorldToViewportPoint(world).z, _nearClip)).y);
}

} // namespace Engine
