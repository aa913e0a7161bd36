#pragma once

#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/LayerMask.h"
#include "Engine/Scene/Transform.h"

namespace Engine
{

/// Looks along its object's forward axis. Viewport points run from (0, 0) at the bottom left to (1, 1), and
/// their z is the distance in front of the camera.
class Camera final : public Component
{
public:
    static void Describe(Type<Camera>& type);

    /// The camera that the screen shows: the one enabled last of those without a target. Null when there is none.
    static Camera* Main();

    bool IsOrthographic() const { return _orthographic; }
    /// Half the view's height.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Vertical, in degrees.
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    LayerMask CullingMask() const { return _cullingMask; }
    Vector2 PixelSize() const;
    float Aspect() const;

    Matrix4 ViewProjection() const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    /// How many pixels a world unit at that place covers.
    float PixelsPerUnit(Vector3 world) const;

    /// True with a `targetSize`: the camera then draws, on a clear background, into a picture for the UI to show.
    bool HasTarget() const { return _targetSize.x > 0 && _targetSize.y > 0; }
    const Texture& Target() const { return _target; }
    TextureRegion TargetRegion() const { return {&_target, {{0, 0}, {1, 1}}}; }

private:
    void OnEnable() override;
    void OnDisable() override { _entry.Leave(); }
    Vector2 HalfExtentAt(float distance) const;

    bool _orthographic = true;
    float _orthographicSize = 10;
    float _fieldOfView = 40;
    float _nearClip = 0.3f;
    float _farClip = 200;
    LayerMask _cullingMask = LayerMask::All();
    Vector2 _targetSize; ///< In pixels of a screen 1080 wide.
    Texture _target;
    ActiveList<Camera>::Entry _entry;
};

} // namespace Engine
