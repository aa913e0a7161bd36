/*
 * Drives the real camera from the virtual camera of highest priority. In the cameras phase the
 * system picks the live one and passes it to the rigs, whose Show evaluates it, blends from the
 * last view if the live camera has changed, and writes the result to the transform and the camera.
 * The shown view is carried from frame to frame as the start of the next blend.
 */
#include "Engine/Cameras/CameraRig.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"

namespace Engine
{

namespace
{

CameraState Between(const CameraState& from, const CameraState& to, float t)
{
    return {Lerp(from.position, to.position, t), Slerp(from.rawOrientation, to.rawOrientation, t),
            Lerp(from.orthographicSize, to.orthographicSize, t), Lerp(from.fieldOfView, to.fieldOfView, t)};
}

} // namespace

void CameraRig::Describe(Type<CameraRig>& type)
{
    type.Field("blendTime", &CameraRig::_blendTime);
}

void CameraRig::OnEnable()
{
    GetSystem<CameraRigSystem>().rigs.Add(*this, _entry);
}

void CameraRig::OnDisable()
{
    _entry.Leave();
    _live = nullptr;
    // With no shown view, the next Show cuts to its camera instead of blending.
    _shown.reset();
}

void CameraRig::Show(VirtualCamera& live)
{
    if (_live != &live)
    {
        // Starting from what is on screen keeps a blend that interrupts another free of jumps.
        _live = live;
        live.Snap();
        _blendFrom = _shown.value_or(CameraState());
        _blendLeft = _shown ? _blendTime : 0;
    }

    auto& camera = RequireComponent<Camera>();
    CameraState state = live.Evaluate({camera.Aspect(), camera.IsOrthographic()}, Time::UnscaledDelta());
    _blendLeft = std::max(_blendLeft - Time::UnscaledDelta(), 0.0f);
    // With a blend time of 2 and 1.5 left, smoothstep turns 0.25 into about 0.16. The live state
    // is evaluated anew each frame, so the blend follows a moving target.
    if (IsBlending())
        state = Between(_blendFrom, state, glm::smoothstep(0.0f, 1.0f, 1 - _blendLeft / _blendTime));
    _shown = state;

    GetTransform().SetPosition(state.position);
    GetTransform().SetRotation(state.rawOrientation);
    camera.SetOrthographicSize(state.orthographicSize);
    camera.SetFieldOfView(state.fieldOfView);
}

CameraRigSystem::CameraRigSystem()
{
    Application::Current().On(Phase::Cameras).Subscribe(this, &CameraRigSystem::Step);
}

void CameraRigSystem::Step()
{
    VirtualCamera* live = nullptr;
    cameras.ForEach(
        [&](VirtualCamera& camera)
        {
            // Among equal priorities the one visited last wins.
            if (live == nullptr || camera.Priority() >= live->Priority())
                live = &camera;
        });
    if (live != nullptr)
        rigs.ForEach([&](CameraRig& rig) { Guarded(&rig, [&] { rig.Show(*live); }); });
}

} // namespace Engine
