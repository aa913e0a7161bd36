#pragma once

#include "Engine/Engine.h"
#include "Engine/Physics/Rigidbody.h"

namespace Implementations
{

/// Keeps the body beside it at one distance from another, swinging like a damped pendulum.
class DistanceJoint3D : public Component
{
public:
    static void Describe(Type<DistanceJoint3D>& type);

    Ref<Rigidbody> connectedRigidbody;
    float connectionStrength = 0; ///< How hard the swing tugs at the connected body.
    bool determineDistanceOnStart = true;
    float distance = 0;
    float spring = 0.1f;
    float damper = 5;

private:
    void Awake() override { _rigidbody = RequireComponent<Rigidbody>(); }
    void Start() override;
    void FixedUpdate() override;

    Ref<Rigidbody> _rigidbody;
};

} // namespace Implementations
