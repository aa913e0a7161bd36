#pragma once

#include "Engine/Physics/Collision.h"
#include "Game/Rope/DistanceJoint3D.h"
#include "Game/Rope/RopeCollider.h"

namespace Implementations
{

/// Hangs harmless until its rope is cut, then crushes what it falls on.
class RopeTiedBoulder : public Component, public IContactListener
{
public:
    static void Describe(Type<RopeTiedBoulder>& type);

    ActionList<> OnRopeCutted;

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void HandleRopeCutting();

    Ref<Rigidbody> _parentRigidbody;
    Ref<RopeCollider> _ropeCollider;
    Ref<DistanceJoint3D> _joint;
    float _gravityStrength = 0; // on top of the ordinary weight
    LayerMask _damageMask;
    bool _damageable = false;
    // As the physics step began: by the time a contact is reported, it may have stopped the fall.
    bool _isFalling = false;
};

} // namespace Implementations
