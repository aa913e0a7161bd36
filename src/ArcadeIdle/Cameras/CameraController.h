/*
 * Switches between two virtual cameras by swapping their priorities. Each request ends in Look,
 * which places the view transform, raises the second camera, waits, and restores the main one.
 * _isLooking spans that wait and turns further requests away, so two timers never compete over the
 * priorities.
 */
#pragma once

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Engine.h"

namespace Implementations::Arcade::Cameras
{

/// Hands the view for a moment to a second camera, which looks at a point of interest.
class CameraController : public Component
{
public:
    static void Describe(Type<CameraController>& type)
    {
        type.Name("ArcadeCameraController")
            .Field("_mainCamera", &CameraController::_mainCamera, Required)
            .Field("_secondaryCamera", &CameraController::_secondaryCamera, Required)
            .Field("_viewTransform", &CameraController::_viewTransform, Required)
            .Field("_defaultLookTime", &CameraController::_defaultLookTime)
            .Action("SetLookAt", &CameraController::LookAtAuthored);
    }

    void SetLookAt(const Transform& transform) { SetLookAt(transform, _defaultLookTime); }

    /// Ignored while another look lasts.
    void SetLookAt(const Transform& transform, float time)
    {
        if (!_isLooking)
            Look(transform.Position(), time);
    }

private:
    void LookAtAuthored(const Ref<Transform>& transform) { SetLookAt(*transform); }

    // Takes the point by value, so the view stays where the target stood at the call, even if the
    // target moves or is destroyed during the wait.
    Task<> Look(Vector3 point, float time)
    {
        // Moved before the switch, so that the second camera does not start from the previous
        // point of interest.
        _viewTransform->SetPosition(point);
        SetLooking(true);
        co_await DelaySeconds(time);
        SetLooking(false);
    }

    void SetLooking(bool isLooking)
    {
        constexpr int LivePriority = 10;
        _isLooking = isLooking;
        // The two always get opposite values, 10 and 0, so neither ties with the other.
        _mainCamera->SetPriority(isLooking ? 0 : LivePriority);
        _secondaryCamera->SetPriority(isLooking ? LivePriority : 0);
    }

    Ref<VirtualCamera> _mainCamera;
    Ref<VirtualCamera> _secondaryCamera;
    Ref<Transform> _viewTransform;
    float _defaultLookTime = 2; // seconds
    bool _isLooking = false;
};

} // namespace Implementations::Arcade::Cameras
