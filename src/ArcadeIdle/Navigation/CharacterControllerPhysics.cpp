/*
 * Moves the character by a fall velocity that Update integrates every frame, and pushes rigid
 * bodies when the controller reports a hit. Awake must find the controller first, as both paths
 * depend on it.
 */
#include "ArcadeIdle/Navigation/CharacterControllerPhysics.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Game/Extensions/Vector3Extension.h"

namespace Implementations::Arcade
{

void CharacterControllerPhysics::Describe(Type<CharacterControllerPhysics>& type)
{
    type.Field("useGravity", &CharacterControllerPhysics::useGravity)
        .Field("pushStrength", &CharacterControllerPhysics::pushStrength)
        .Field("gravityMultiplier", &CharacterControllerPhysics::gravityMultiplier);
}

void CharacterControllerPhysics::Awake()
{
    _controller = RequireComponent<CharacterController>();
    _controller->OnControllerColliderHit.Subscribe(this, &CharacterControllerPhysics::Push);
}

void CharacterControllerPhysics::Update()
{
    constexpr float GroundingSpeed = 0.05f;

    // On the ground the built-up fall speed is dropped, and a slight downward speed keeps contact.
    // In the air, gravity -10, multiplier 2 and a 0.1 s frame take y from 0 to -2, a move of -0.2.
    if (useGravity && _controller->IsGrounded())
        _fallVelocity = {0, -GroundingSpeed, 0};
    else if (useGravity)
        _fallVelocity.y += Physics::Gravity.y * gravityMultiplier * Time::Delta();
    _controller->Move(_fallVelocity * Time::Delta());
}

void CharacterControllerPhysics::Push(const ControllerColliderHit& hit) const
{
    // Null for a collider without a rigid body, such as fixed scenery.
    Rigidbody* body = hit.collider.AttachedRigidbody();
    if (body == nullptr)
        return;
    const Vector3 position = GetTransform().Position();
    const Vector3 away = Normalized(Vector3Extension::ExcludeY(hit.collider.GetTransform().Position() - position));
    body->AddForceAtPosition(away * pushStrength, position, ForceMode::VelocityChange);
}

} // namespace Implementations::Arcade
