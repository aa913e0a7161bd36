/*
 * Works out, for one frame, where a virtual camera stands and how much it shows. `Evaluate` starts
 * from the object's drawn pose, lets `Follow` move it, passes the state through the extensions on
 * the same object in three stages, and confines it last, so that the bounds act on the settled
 * position. `_focus` carries the damped point from frame to frame.
 */
#include "Engine/Cameras/VirtualCamera.h"

#include "Engine/Cameras/CameraRig.h"
#include "Engine/Cameras/TargetGroup.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/GameObject.h"

namespace Engine
{

namespace
{

Vector3 TargetPosition(const Transform& target)
{
    auto* group = target.GetComponent<TargetGroup>();
    return group != nullptr ? group->Center() : target.DrawnPose().position;
}

} // namespace

void VirtualCamera::Describe(Type<VirtualCamera>& type)
{
    type.Field("priority", &VirtualCamera::_priority)
        .Field("follow", &VirtualCamera::_follow)
        .Field("followOffset", &VirtualCamera::_followOffset)
        .Field("distance", &VirtualCamera::_distance)
        .Field("damping", &VirtualCamera::_damping)
        .Field("deadZone", &VirtualCamera::_deadZone)
        .Field("orthographicSize", &VirtualCamera::_orthographicSize)
        .Field("minWidth", &VirtualCamera::_minWidth)
        .Field("fieldOfView", &VirtualCamera::_fieldOfView)
        .Field("bounds", &VirtualCamera::_bounds);
}

void VirtualCamera::OnEnable()
{
    GetSystem<CameraRigSystem>().cameras.Add(*this, _entry);
}

void VirtualCamera::OnDisable()
{
    _entry.Leave();
}

CameraState VirtualCamera::Evaluate(Viewport viewport, float deltaTime)
{
    const Transform::Pose pose = GetTransform().DrawnPose();
    // With `_minWidth` 18 and an aspect of 0.5, 18 / 2 / 0.5 = 18 outweighs a size of 10, so a
    // narrow screen gets a taller view.
    CameraState state{pose.position, pose.rotation, std::max(_orthographicSize, _minWidth / 2 / viewport.aspect),
                      _fieldOfView};

    Follow(state, deltaTime);
    RunExtensions(CameraStage::Body, state, deltaTime);
    RunExtensions(CameraStage::Aim, state, deltaTime);
    RunExtensions(CameraStage::Finalize, state, deltaTime);

    if (_bounds)
        _bounds->Confine(state, viewport);
    return state;
}

void VirtualCamera::Follow(CameraState& state, float deltaTime)
{
    if (_follow)
    {
        const Vector3 target = TargetPosition(*_follow) + _followOffset;
        const Vector3 focus = _focus.value_or(target);
        const Vector3 halfZone(glm::abs(_deadZone) / 2.0f, 0);
        const Vector3 lag = glm::inverse(state.rawOrientation) * (target - focus);
        // The exponential keeps damping independent of the frame rate: at 0.5, one step of 0.1 s
        // and two of 0.05 s both leave about 55% of a lag.
        const float share = _damping > 0 ? 1 - std::exp(-3 * deltaTime / _damping) : 1;
        // Lag is measured in view axes, and only the part beyond half the zone counts: a width of
        // 4 and a sideways lag of 5 leave 3. Depth has no zone.
        _focus = focus + state.rawOrientation * (lag - glm::clamp(lag, -halfZone, halfZone)) * share;
    }
    // Once the target is gone, the last focus still places the view.
    if (_focus)
        state.position = *_focus - state.rawOrientation * Axis3::Forward * _distance;
}

void VirtualCamera::RunExtensions(CameraStage stage, CameraState& state, float deltaTime)
{
    for (const auto& component : GetGameObject().Components())
    {
        auto* extension = dynamic_cast<CameraExtension*>(component.get());
        if (extension == nullptr || !extension->IsActiveAndEnabled())
            continue;
        // The extension works on a copy, so a result with NaN or infinity is dropped whole and the
        // state before it stands.
        CameraState adjusted = state;
        Guarded(extension, [&] { extension->PostStageCallback(*this, stage, adjusted, deltaTime); });
        if (IsFinite(adjusted.position) && IsFinite(adjusted.rawOrientation) &&
            std::isfinite(adjusted.orthographicSize + adjusted.fieldOfView))
            state = adjusted;
    }
}

} // namespace Engine
