#pragma once

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"

/// The reach and the push of an explosion.
struct Blast
{
    Vector3 center;
    float radius = 0;
    float force = 0;

    /// The colliders within the radius, without those well below the centre: the floor shields them.
    std::vector<Collider*> Reach(LayerMask mask) const
    {
        constexpr float SparedDepth = 1;
        std::vector<Collider*> found;
        Physics::OverlapSphere(center, radius, mask, found);
        std::erase_if(found, [this](const Collider* collider)
                      { return collider->GetTransform().Position().y + SparedDepth <= center.y; });
        return found;
    }

    void Push(Rigidbody& body) const
    {
        constexpr float Lift = 1;
        body.AddExplosionForce(force, center, radius, Lift, ForceMode::Impulse);
    }
};
