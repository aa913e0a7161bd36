#pragma once

#include "Game/Units/Player/PlayerData.h"
#include "Game/Weapons/Throwblade.h"

class HumanoidRagdoll;
class Player;

/// The hero's body: it swings and throws, teleports, turns, and draws the hand back while aiming.
class PlayerMovement : public Component
{
public:
    /// The blade leaves from this far above the hero's feet.
    static constexpr float ThrowHeight = 1.5f;
    static constexpr int SwingMilliseconds = 100;

    static void Describe(Type<PlayerMovement>& type);
    void Construct(Player& player);
    void Setup(const PlayerData& data);

    /// Null until the first blade has arrived, and during a swap.
    Throwblade* GetThrowblade() const { return _throwblade.Get(); }
    bool IsSwingThrowblade() const { return _isSwingThrowblade; }

    /// Throws at the end of a short swing; ignored during one.
    Task<> Throwing(Vector3 force);
    /// Does nothing while the blade is in the hand.
    Task<> TeleportToThrowblade();
    /// Stops the body, then gives it the impulse.
    void ReplaceMotion(Vector3 impulse) const;

    /// False calls the throw off.
    void Backswing(bool value);
    void SwitchIKOn() { _isIkEnabled = true; }
    void SwitchIKOff() { _isIkEnabled = false; }
    void SetHandsHeight(float height) { _finishHandPosition.y = height; }
    void SetHandsTensionValue(float weight) { _handsTensionValue = weight; }
    void RotateTo(bool right) { _rotatesToRight = right; }
    /// Also makes that the facing.
    Quaternion GetRotationByDirection(Vector3 direction);

    Event<> OnTeleported;
    Event<> OnTeleportStarted;

private:
    void Awake() override;
    void Update() override;

    void HandleWeaponChanges(Throwblade& blade) { _throwblade = blade; }
    void ReachForBackswing() const;
    Quaternion Facing() const { return _rotatesToRight ? _rotationInRight : _rotationInLeft; }

    Task<> SetOnTeleportValues(Vector3 targetPosition);
    Vector3 GetTargetPositionByCeiling(Vector3 playerCenter, Vector3 currentTargetPosition);
    Vector3 NearestFreePosition(Vector3 targetPosition, Vector3 bladePosition);
    const Collider* FindObstacle(Vector3 center, Vector3 halfExtents);

    Ref<HumanoidRagdoll> humanoidRagdoll;
    LayerMask _bounceObstacle;
    Vector3 _vectorToCenter;
    Quaternion _rotationInLeft;
    Quaternion _rotationInRight;
    float _rotationSpeed = 1440;
    Ref<Transform> _leftHandIkPoint;
    Vector3 _startHandPosition;
    Vector3 _finishHandPosition;
    float _handsTensionValue = 0;
    float _inertiaAfterTeleport = 1;

    Ref<Throwblade> _throwblade;
    Ref<Rigidbody> _rigidbody;
    Ref<Animator> _animator;
    Ref<Collider> _collider;
    std::vector<Collider*> _overlaps;
    bool _rotatesToRight = true;
    bool _isIkEnabled = false;
    bool _isSwingThrowblade = false;
};
