/*
 * Turns the body toward its facing, poses the left hand for the backswing, and runs the two timed
 * actions, the throw and the teleport. The blade arrives through the weapon changer's event and
 * may be absent, so both actions check it before use. A teleport picks the blade's place, adjusts
 * it for a ceiling, looks for room nearby, replaces the hero's motion and then waits for the
 * ragdoll to make the move. One facing flag is shared by the turning in Update and the teleport.
 */
#include "Game/Units/Player/PlayerMovement.h"

#include "Engine/Physics/Physics.h"
#include "Game/Tools/Names.h"
#include "Game/Units/Health/HumanoidRagdoll.h"
#include "Game/Units/Player/Player.h"
#include "Game/Weapons/PlayerWeaponChanger.h"

void PlayerMovement::Describe(Type<PlayerMovement>& type)
{
    type.Field("humanoidRagdoll", &PlayerMovement::humanoidRagdoll, Required)
        .Field("_bounceObstacle", &PlayerMovement::_bounceObstacle)
        .Field("_vectorToCenter", &PlayerMovement::_vectorToCenter)
        .Field("_rotationInLeft", &PlayerMovement::_rotationInLeft)
        .Field("_rotationInRight", &PlayerMovement::_rotationInRight)
        .Field("_rotatesToRight", &PlayerMovement::_rotatesToRight)
        .Field("_leftHandIkPoint", &PlayerMovement::_leftHandIkPoint, Required)
        .Field("_startHandPosition", &PlayerMovement::_startHandPosition)
        .Field("_finishHandPosition", &PlayerMovement::_finishHandPosition);
}

void PlayerMovement::Construct(Player& player)
{
    player.WeaponChanger().OnWeaponChanged.Subscribe(this, &PlayerMovement::HandleWeaponChanges);
    player.OnDeath.Subscribe(this, [this] { SetEnabled(false); });
}

void PlayerMovement::Setup(const PlayerData& data)
{
    _inertiaAfterTeleport = data.InertiaAfterTeleport;
    _rotationSpeed = data.RotationSpeed;
}

void PlayerMovement::Awake()
{
    _rigidbody = &RequireComponent<Rigidbody>();
    _animator = &RequireComponent<Animator>();
    _collider = &RequireComponent<Collider>();
    _animator->OnAnimatorIK.Subscribe(this, &PlayerMovement::ReachForBackswing);
    // Snaps to the facing, so that the first frames show no turn.
    GetTransform().SetRotation(Facing());
}

void PlayerMovement::Update()
{
    constexpr float FallingSpeed = 0.5f;
    constexpr float FacingTolerance = 0.1f; // degrees; a body that is left alone can sleep
    const Quaternion rotation = GetTransform().Rotation();
    // Unscaled time keeps the turn at full speed while aiming slows the game. At 1440 degrees a
    // second, a half turn takes 0.125 real seconds.
    if (Angle(rotation, Facing()) > FacingTolerance)
        GetTransform().SetRotation(RotateTowards(rotation, Facing(), Time::UnscaledDelta() * _rotationSpeed));
    _animator->SetBool(AnimationParametersNames::IsFalling, _rigidbody->Velocity().y < -FallingSpeed);
}

void PlayerMovement::ReachForBackswing() const
{
    // The weight is written even when the reach is off, so that zero hands the arm back to the
    // animation.
    _animator->SetIKPositionWeight(IKGoal::LeftHand, _isIkEnabled ? 1 : 0);
    if (!_isIkEnabled)
        return;
    _leftHandIkPoint->SetLocalPosition(Lerp(_startHandPosition, _finishHandPosition, _handsTensionValue));
    _animator->SetIKPosition(IKGoal::LeftHand, _leftHandIkPoint->Position());
}

void PlayerMovement::Backswing(bool value)
{
    _animator->SetBool(AnimationParametersNames::Backswing, value);
    if (value)
        return;
    _isSwingThrowblade = false;
    _animator->SetTrigger(AnimationParametersNames::DontThrow);
}

Quaternion PlayerMovement::GetRotationByDirection(Vector3 direction)
{
    // A direction straight up or down has x 0 and counts as right.
    _rotatesToRight = direction.x >= 0;
    return Facing();
}

void PlayerMovement::ReplaceMotion(Vector3 impulse) const
{
    _rigidbody->SetVelocity({});
    _rigidbody->AddForce(impulse, ForceMode::Impulse);
}

Task<> PlayerMovement::Throwing(Vector3 force)
{
    if (_isSwingThrowblade)
        co_return;
    // Set before the wait, so that a second call during the swing returns at once.
    _isSwingThrowblade = true;
    _animator->SetBool(AnimationParametersNames::Backswing, false);
    _animator->SetTrigger(AnimationParametersNames::Throw);
    SwitchIKOff();

    co_await Delay(SwingMilliseconds);
    _isSwingThrowblade = false;
    // Blade and position are read after the swing, not before: the throw leaves from where the
    // hero is by then, and a blade lost to a swap meanwhile is not thrown.
    if (_throwblade)
        _throwblade->Throw(force, GetTransform().Position() + Axis3::Up * ThrowHeight);
}

Task<> PlayerMovement::TeleportToThrowblade()
{
    // A local copy, so that a blade swapped in during the wait is not the one that gets connected
    // below.
    const Ref<Throwblade> blade = _throwblade;
    if (!blade || blade->Connected())
        co_return;
    OnTeleportStarted.Invoke();

    // Takes x and y from the blade but keeps the hero's own depth, so that a teleport never shifts
    // him along z.
    const Vector3 bladePosition(Vector2(blade->GetRigidbody().Position()), GetTransform().Position().z);
    const Vector3 target = GetTargetPositionByCeiling(bladePosition + _vectorToCenter, bladePosition);
    ReplaceMotion(blade->CurrentVelocity() * _inertiaAfterTeleport);
    co_await SetOnTeleportValues(NearestFreePosition(target, bladePosition));

    // Checked again, since the blade may have gone during the wait.
    if (blade)
        blade->ConnectToPlayer();
    OnTeleported.Invoke();
}

Task<> PlayerMovement::SetOnTeleportValues(Vector3 targetPosition)
{
    // From the blade's body to its tip: the hero ends up facing the way the blade points. The call
    // below also stores that facing, or Update would turn him back.
    const Vector3 pointing = _throwblade->Tip().Position() - _throwblade->GetRigidbody().Position();
    return humanoidRagdoll->Teleport(targetPosition, GetRotationByDirection(pointing), true);
}

const Collider* PlayerMovement::FindObstacle(Vector3 center, Vector3 halfExtents)
{
    // The list is a member, refilled by each call; the result is whichever overlap comes first,
    // not the nearest.
    Physics::OverlapBox(center, halfExtents, {}, _bounceObstacle, _overlaps, Triggers::Ignore);
    return _overlaps.empty() ? nullptr : _overlaps.front();
}

Vector3 PlayerMovement::GetTargetPositionByCeiling(Vector3 playerCenter, Vector3 currentTargetPosition)
{
    const float halfHeight = _collider->Bounds().extents.y;
    // A box without width or depth probes a vertical line through the centre, as tall as the hero.
    // An obstacle centred below the hero's centre is taken for a floor and leaves the target
    // alone.
    const Collider* obstacle = FindObstacle(playerCenter, {0, halfHeight, 0});
    if (obstacle == nullptr || obstacle->Bounds().center.y < playerCenter.y)
        return currentTargetPosition;
    // With a half height of 0.9 and the centre at y 2, the head reaches 2.9; a ceiling whose
    // underside is at 2.6 gives a gap of -0.3, and the target drops by 0.3. The clamp limits the
    // shift to half the hero's height.
    const float gap = obstacle->Bounds().Min().y - (playerCenter.y + halfHeight);
    return currentTargetPosition + Axis3::Up * std::clamp(gap, -halfHeight, halfHeight);
}

// The blade fits where the hero does not. Left to the physics, an overlap may be resolved to the far side of a wall,
// so this looks in widening rings for room on the blade's side. Where there is none, the hero stays put.
Vector3 PlayerMovement::NearestFreePosition(Vector3 targetPosition, Vector3 bladePosition)
{
    constexpr float RingSpacing = 0.08f;
    constexpr int Directions = 16;
    constexpr float Skin = 0.02f;

    // Shrunk a little on each side, so that merely touching a floor or wall does not count as an
    // overlap.
    const Vector3 halfExtents = _collider->Bounds().extents - Skin;
    const auto hasRoom = [&](Vector3 position)
    {
        const Vector3 center = position + _vectorToCenter;
        // The box test finds room for the body; the ray from the blade rejects room that lies
        // behind an obstacle.
        return FindObstacle(center, halfExtents) == nullptr &&
               !Physics::Raycast(bladePosition, center - bladePosition, glm::distance(center, bladePosition),
                                 _bounceObstacle, Triggers::Ignore);
    };
    if (hasRoom(targetPosition))
        return targetPosition;

    // The search reaches about three half heights: with a shrunken half height of 0.88 there are
    // 33 rings, the last 2.64 units out.
    const int rings = RoundToInt(3 * halfExtents.y / RingSpacing);
    for (int ring = 1; ring <= rings; ++ring)
    {
        for (int turn = 0; turn < Directions; ++turn)
        {
            // Steps of 22.5 degrees about the z axis, starting straight up, keep the search in the
            // plane of play. Smaller rings come first, so the first fit is on the closest ring
            // that has one.
            const Vector3 away = AngleAxis(360.0f * static_cast<float>(turn) / Directions, Axis3::Forward) * Axis3::Up;
            const Vector3 position = targetPosition + away * (static_cast<float>(ring) * RingSpacing);
            if (hasRoom(position))
                return position;
        }
    }
    return GetTransform().Position();
}
