#pragma once

#include "Engine/Cameras/CameraBounds.h"
#include "Engine/Scene/Transform.h"

#include <optional>

namespace Engine
{

/// One way of viewing the scene; the `CameraRig` shows the enabled one of highest priority.
/// It starts from its own object's pose, which it never changes, and moves in real time.
class VirtualCamera final : public Component
{
public:
    static void Describe(Type<VirtualCamera>& type);

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    /// Makes the next frame jump to the target, without damping.
    void Snap() { _focus.reset(); }

private:
    friend class CameraRig;

    void OnEnable() override;
    void OnDisable() override;

    CameraState Evaluate(Viewport viewport, float deltaTime);
    void Follow(CameraState& state, float deltaTime);
    void RunExtensions(CameraStage stage, CameraState& state, float deltaTime);

    int _priority = 0;
    Ref<Transform> _follow; // May be an object with a `TargetGroup`.
    Vector3 _followOffset;
    float _distance = 20; // Back from the followed point, along the view.
    float _damping = 0;   // Seconds to make up 95% of a lag.
    Vector2 _deadZone;    // Width and height, in units, within which the target moves and the view does not.
    float _orthographicSize = 10;
    float _minWidth = 0; // Units that an orthographic view shows across, however narrow the screen.
    float _fieldOfView = 60;
    Ref<CameraBounds> _bounds;

    std::optional<Vector3> _focus;
    ActiveList<VirtualCamera>::Entry _entry;
};

} // namespace Engine
