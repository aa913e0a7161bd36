#pragma once

#include "Engine/Engine.h"
#include "Engine/Physics/CharacterController.h"

namespace Implementations::Arcade
{

/// Gives the character controller beside it gravity, and lets it shove bodies.
class CharacterControllerPhysics : public Component
{
public:
    static void Describe(Type<CharacterControllerPhysics>& type);

    CharacterController& Controller() const { return *_controller; }

    bool useGravity = true;
    float pushStrength = 1;
    float gravityMultiplier = 1;

private:
    void Awake() override;
    void Update() override;

    void Push(const ControllerColliderHit& hit) const;

    Ref<CharacterController> _controller;
    Vector3 _fallVelocity;
};

} // namespace Implementations::Arcade
