/*
 * Fits the level camera to the hero and the current blade. Two extensions edit the camera state
 * after a chosen stage: one adds to the orthographic size by the distance between hero and blade,
 * the other overwrites the orientation. A separate component moves the target group's first member
 * from the hero to each blade that a weapon change reports. Injection does the subscribing, and
 * until a blade is reported the zoom leaves the state alone.
 */
#include "Game/Cameras/LevelCameras.h"

#include "Game/Units/Player/Player.h"
#include "Game/Weapons/PlayerWeaponChanger.h"

void CameraGameplayZoomExtension::Describe(Type<CameraGameplayZoomExtension>& type)
{
    type.Field("_applyAfter", &CameraGameplayZoomExtension::_applyAfter)
        .Field("_safeDistance", &CameraGameplayZoomExtension::_safeDistance)
        .Field("_scaleDistance", &CameraGameplayZoomExtension::_scaleDistance)
        .Field("_acceleration", &CameraGameplayZoomExtension::_acceleration)
        .Field("_decceleration", &CameraGameplayZoomExtension::_decceleration)
        .Field("_zoomScale", &CameraGameplayZoomExtension::_zoomScale);
}

void CameraGameplayZoomExtension::Construct(Player& player)
{
    _playerTransform = player.GetTransform();
    player.WeaponChanger().OnWeaponChanged.Subscribe(this, &CameraGameplayZoomExtension::HandleWeaponChanges);
}

void CameraGameplayZoomExtension::HandleWeaponChanges(Throwblade& blade)
{
    _throwbladeTransform = blade.GetTransform();
}

void CameraGameplayZoomExtension::PostStageCallback(VirtualCamera& /*camera*/, CameraStage stage, CameraState& state,
                                                    float deltaTime)
{
    // Without the stage test, the extra size would be added again at each stage that calls this.
    if (stage != _applyAfter || !_playerTransform || !_throwbladeTransform)
        return;
    const float distance = glm::distance(_playerTransform->Position(), _throwbladeTransform->Position());
    // With both distances at 5 and a zoom scale of (0, 4), a distance of 7.5 lies halfway and
    // gives a target of 2, and a distance of 10 gives 4.
    const float target =
        Lerp(_zoomScale.x, _zoomScale.y, InverseLerp(_safeDistance, _safeDistance + _scaleDistance, distance));
    const float secondsForEachUnit = _lastZoom < target ? _acceleration : _decceleration;
    // The setting is seconds for each unit, so the step is time divided by it: at 2 seconds a
    // unit, a frame of 0.1 seconds moves the zoom by 0.05. Zero jumps straight to the target and
    // avoids the division.
    _lastZoom = secondsForEachUnit > 0 ? MoveTowards(_lastZoom, target, deltaTime / secondsForEachUnit) : target;
    // `_lastZoom` holds the extra size alone, apart from the size that the state brings.
    state.orthographicSize += _lastZoom;
}

void CameraRotationResetExtension::Describe(Type<CameraRotationResetExtension>& type)
{
    type.Field("_applyAfter", &CameraRotationResetExtension::_applyAfter)
        .Field("_offsetRotation", &CameraRotationResetExtension::_offsetRotation);
}

void CameraRotationResetExtension::PostStageCallback(VirtualCamera& /*camera*/, CameraStage stage, CameraState& state,
                                                     float /*deltaTime*/)
{
    if (stage == _applyAfter)
        state.rawOrientation = Euler(_offsetRotation);
}

void CameraController::Describe(Type<CameraController>& type)
{
    type.Field("_playerTransform", &CameraController::_playerTransform)
        .Field("_throwbladeTransform", &CameraController::_throwbladeTransform)
        .Field("_safeDistance", &CameraController::_safeDistance)
        .Field("_scaleDistance", &CameraController::_scaleDistance)
        .Field("_zoomScale", &CameraController::_zoomScale);
}

namespace Implementations::Cameras
{

void CameraViewTargetSetter::Describe(Type<CameraViewTargetSetter>& type)
{
    // Required, because `SetTarget` uses the group without a check.
    type.Field("_targetGroup", &CameraViewTargetSetter::_targetGroup, Required);
}

void CameraViewTargetSetter::Construct(Player& player)
{
    player.WeaponChanger().OnWeaponChanged.Subscribe(this, &CameraViewTargetSetter::HandleWeaponChanges);
    // Without this, the group would keep its authored target until the first weapon change.
    SetTarget(player.GetTransform());
}

void CameraViewTargetSetter::HandleWeaponChanges(Throwblade& blade) const
{
    SetTarget(blade.GetTransform());
}

} // namespace Implementations::Cameras
