/*
 * The tether is switched by its fixed joint: TurnOn connects a body to it and TurnOff takes that
 * body away, leaving the spring's anchor where it was.
 */
#pragma once

#include "Engine/Physics/Joint.h"
#include "Game/Units/Player/PlayerMovement.h"

/// Tethers the hero, by a spring, to the floor below.
class PlayerLimiter : public Component
{
public:
    static void Describe(Type<PlayerLimiter>& type);

    void TurnOn(const Collider& floor);
    void TurnOff() { _fixedJoint->SetConnectedBody(nullptr); }

private:
    void Start() override;
    void SetJointPosition(Vector3 worldPosition) const;

    // Measured once, in Start, to fix the anchor's offset, and read again at each TurnOn.
    Ref<PlayerMovement> _player;
    Ref<SpringJoint> _springJoint;
    Ref<FixedJoint> _fixedJoint;
    Ref<Rigidbody> _fixedJointDefaultRigidbody;
    Vector3 _vectorFromPlayer;
    Vector3 _startLocalPosition;
};
