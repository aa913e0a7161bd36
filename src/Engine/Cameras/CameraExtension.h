#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine
{

class VirtualCamera;

/// The stages by which a virtual camera works out its view, in order. Confining comes after them all.
enum class CameraStage
{
    Body, ///< Placed.
    Aim,  ///< Turned.
    Finalize
};

struct CameraState
{
    Vector3 position;
    Quaternion rawOrientation;
    float orthographicSize = 10;
    float fieldOfView = 60; ///< Vertical, degrees.
};

/// Adjusts the view of the virtual camera on its own object. The state is worked out afresh each frame.
class CameraExtension : public Component
{
public:
    /// Called after each stage while the camera is live. `deltaTime` is real time.
    virtual void PostStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state, float deltaTime) = 0;
};

} // namespace Engine
