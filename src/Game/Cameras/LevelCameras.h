#pragma once

#include "Engine/Cameras/CameraExtension.h"
#include "Engine/Cameras/TargetGroup.h"
#include "Engine/Engine.h"

class Player;
class Throwblade;

/// Widens the view as the blade flies away from the hero.
class CameraGameplayZoomExtension : public CameraExtension
{
public:
    static void Describe(Type<CameraGameplayZoomExtension>& type);
    void Construct(Player& player);

    void PostStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state, float deltaTime) override;

private:
    void HandleWeaponChanges(Throwblade& blade);

    CameraStage _applyAfter = CameraStage::Body;
    float _safeDistance = 5;  // up to which the view is not widened
    float _scaleDistance = 5; // beyond that, over which the widening grows
    float _acceleration = 1;  // real seconds for each unit of widening
    float _decceleration = 1; // and of narrowing
    Vector2 _zoomScale;       // the extra size when near, and when far

    Ref<Transform> _playerTransform;
    Ref<Transform> _throwbladeTransform;
    float _lastZoom = 0;
};

/// Pins the view's orientation, whatever the rig aimed at.
class CameraRotationResetExtension : public CameraExtension
{
public:
    static void Describe(Type<CameraRotationResetExtension>& type);

    void PostStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state, float deltaTime) override;

private:
    CameraStage _applyAfter = CameraStage::Aim;
    Vector3 _offsetRotation;
};

/// Does nothing: `CameraGameplayZoomExtension` has taken its place.
class CameraController : public Component
{
public:
    static void Describe(Type<CameraController>& type);

private:
    Ref<Transform> _playerTransform;
    Ref<Transform> _throwbladeTransform;
    float _safeDistance = 5;
    float _scaleDistance = 5;
    Vector2 _zoomScale;
};

namespace Implementations::Cameras
{

/// Points the first member of the camera's target group at the hero, and then at each new blade.
class CameraViewTargetSetter : public Component
{
public:
    static void Describe(Type<CameraViewTargetSetter>& type);
    void Construct(Player& player);

    void SetTarget(Transform& target) const { _targetGroup->SetMemberTarget(0, &target); }

private:
    void HandleWeaponChanges(Throwblade& blade) const;

    Ref<TargetGroup> _targetGroup;
};

} // namespace Implementations::Cameras
