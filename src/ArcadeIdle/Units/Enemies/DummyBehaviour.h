/*
 * Declares a unit with health that can be aimed at, killed and put back. Combat code reaches it
 * through ICombatTarget and respawning code through IRespawnable, and the single Body() answers
 * for both interfaces.
 */
#pragma once

#include "ArcadeIdle/Units/ICombatTarget.h"
#include "ArcadeIdle/Units/IRespawnable.h"
#include "Engine/Physics/CharacterController.h"
#include "Game/Units/Health/Health.h"

namespace Engine
{
class Animator;
}

namespace Implementations::Arcade
{

/// A target to practise on.
class DummyBehaviour : public Component, public ICombatTarget, public IRespawnable
{
public:
    static void Describe(Type<DummyBehaviour>& type);

    Health& GetHealth() const override { return *_health; }
    GameObject& Body() const override { return GetGameObject(); }
    Transform& Head() const override { return *_head; }
    int Priority() const override { return _priority; }
    // IsInReach subtracts this from the distance: at 3 units with a radius of 0.5, a reach of 2.5
    // is enough.
    float BodyRadius() const override { return _controller->Radius(); }
    void ResetState() override;

private:
    void Awake() override;

    void Die();

    Ref<Health> _health;
    Ref<Animator> _animator;
    Ref<CharacterController> _controller;
    Ref<Transform> _head;
    int _maxHealth = 1;
    int _priority = 0;
};

} // namespace Implementations::Arcade
