/*
 * Tells whether the hero is seen and whether he is in front. Construct must supply him first:
 * without him IsSeePlayer answers false, but FacingPlayer needs his transform.
 */
#include "Game/Units/Enemies/PlayerDetector.h"

#include "Engine/Physics/Physics.h"
#include "Game/Tools/Names.h"
#include "Game/Units/Player/Player.h"

void PlayerDetector::Describe(Type<PlayerDetector>& type)
{
    type.Field("_playerLayerMask", &PlayerDetector::_playerLayerMask)
        .Field("_centerTransform", &PlayerDetector::_centerTransform, Required)
        .Field("_triggerRadius", &PlayerDetector::_triggerRadius)
        .Field("_viewRadius", &PlayerDetector::_viewRadius);
}

void PlayerDetector::Construct(Player& player)
{
    _player = player;
    _playerTransform = player.PlayerCenterTransform();
}

bool PlayerDetector::IsSeePlayer()
{
    if (!_playerTransform)
        return false;
    const Vector3 eye = _centerTransform->Position();
    _lookDirection = _playerTransform->Position() - eye;
    // Depth is left out of the distance, though the ray below keeps it.
    const float distance = glm::length(Vector2(_lookDirection));
    if (distance <= _triggerRadius)
        return true;
    if (distance > _viewRadius)
        return false;
    // Only the first collider in the mask counts, so a wall hides the hero only if the mask
    // includes it.
    const std::optional<RaycastHit> hit = Physics::Raycast(eye, _lookDirection, _viewRadius, _playerLayerMask);
    return hit && hit->collider->GetGameObject().Tag() == TagNames::Player;
}

bool PlayerDetector::FacingPlayer()
{
    constexpr float SlackBehind = 0.5f;
    _lookDirection = _playerTransform->Position() - GetTransform().Position();
    // A hero 0.4 units behind gives -0.4 and passes; at 0.6 behind he does not.
    return glm::dot(_lookDirection, GetTransform().Forward()) > -SlackBehind;
}
