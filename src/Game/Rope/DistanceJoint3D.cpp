/*
 * Holds a body at a set distance from another by correcting its position in every physics step,
 * then leaves it only the velocity that runs across the link. The connected body is not moved
 * directly, but gets a force in the direction of the swing.
 */
#include "Game/Rope/DistanceJoint3D.h"

#include "Engine/Physics/Physics.h"

namespace Implementations
{

void DistanceJoint3D::Describe(Type<DistanceJoint3D>& type)
{
    type.Field("connectedRigidbody", &DistanceJoint3D::connectedRigidbody, Required)
        .Field("connectionStrength", &DistanceJoint3D::connectionStrength)
        .Field("determineDistanceOnStart", &DistanceJoint3D::determineDistanceOnStart)
        .Field("distance", &DistanceJoint3D::distance)
        .Field("spring", &DistanceJoint3D::spring)
        .Field("damper", &DistanceJoint3D::damper);
}

void DistanceJoint3D::Start()
{
    // Overwrites the distance set in content with the one the bodies start at.
    if (determineDistanceOnStart && connectedRigidbody)
        distance = glm::distance(_rigidbody->Position(), connectedRigidbody->Position());
}

void DistanceJoint3D::FixedUpdate()
{
    const Vector3 offset = _rigidbody->Position() - connectedRigidbody->Position();
    const Vector3 outward = Normalized(offset);
    // Moves along the link only: at length 7 with a distance of 5, the body is pulled in by 2.
    _rigidbody->SetPosition(_rigidbody->Position() + outward * (distance - glm::length(offset)));

    // Only what runs across the link is kept.
    const Vector3 wanted = offset + _rigidbody->Velocity() + Physics::Gravity * spring;
    // The part along the link is subtracted, which removes the offset entirely. A damper of 5 and
    // a step of 0.02 divide the rest by 1.1.
    const Vector3 velocity = (wanted - outward * glm::dot(wanted, outward)) / (1 + damper * Time::FixedStep());
    _rigidbody->SetVelocity(velocity);
    connectedRigidbody->AddForce(velocity * connectionStrength);
}

} // namespace Implementations
