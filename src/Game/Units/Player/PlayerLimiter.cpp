/*
 * Start records the object's rest position and the offset from the hero to the spring's anchor, so
 * it has to run before TurnOn, which restores that pose, moves the anchor to the floor under the
 * hero and gives the fixed joint back its first body.
 */
#include "Game/Units/Player/PlayerLimiter.h"

void PlayerLimiter::Describe(Type<PlayerLimiter>& type)
{
    type.Field("_player", &PlayerLimiter::_player, Required);
}

void PlayerLimiter::Start()
{
    _springJoint = &RequireComponent<SpringJoint>();
    _fixedJoint = &RequireComponent<FixedJoint>();
    _fixedJointDefaultRigidbody = _fixedJoint->ConnectedBody();
    _vectorFromPlayer = _springJoint->ConnectedAnchor() - _player->GetTransform().Position();
    _startLocalPosition = GetTransform().LocalPosition();
}

void PlayerLimiter::TurnOn(const Collider& floor)
{
    GetTransform().SetLocalPosition(_startLocalPosition);
    GetTransform().SetLocalRotation({});
    const Vector3 player = _player->GetTransform().Position();
    // With the hero at x 3, a floor top at y 2 and a recorded offset of (0, 1, 0), the anchor
    // lands at x 3, y 3.
    SetJointPosition({player.x, floor.Bounds().Max().y, player.z});
    _fixedJoint->SetConnectedBody(_fixedJointDefaultRigidbody.Get());
}

void PlayerLimiter::SetJointPosition(Vector3 worldPosition) const
{
    _springJoint->SetConnectedAnchor(worldPosition + _vectorFromPlayer);
}
