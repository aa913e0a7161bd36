/*
 * Before each frame, puts its object in the main camera's line of sight at a set depth, turned
 * like the camera and scaled so that 20 of its units fill the view's height.
 */
#include "Engine/Rendering/ParallaxLayer.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Rendering/Graphics.h"

namespace Engine
{

void ParallaxLayer::Describe(Type<ParallaxLayer>& type)
{
    type.Field("depth", &ParallaxLayer::_depth).Field("drift", &ParallaxLayer::_drift);
}

void ParallaxLayer::Awake()
{
    GetSystem<Graphics>().OnBeforeDraw.Subscribe(this, &ParallaxLayer::Follow);
}

void ParallaxLayer::Follow()
{
    constexpr float HalfHeight = 10;
    const Camera* camera = Camera::Main();
    if (camera == nullptr || !IsActiveAndEnabled())
        return;

    const Transform& eye = camera->GetTransform();
    // Where the line of sight meets the plane z = 0; the camera must not look parallel to it.
    const Vector3 focus = eye.Position() - eye.Forward() * (eye.Position().z / eye.Forward().z);
    const Vector3 center = focus + eye.Forward() * _depth;
    const float scale = camera->PixelSize().y / camera->PixelsPerUnit(center) / (2 * HalfHeight);
    // Moves against the focus, so a larger drift makes the layer slide past faster.
    GetTransform().SetPosition(center - eye.Rotation() * focus * (_drift * scale));
    GetTransform().SetRotation(eye.Rotation());
    GetTransform().SetLocalScale({scale, scale, 1});
}

} // namespace Engine
