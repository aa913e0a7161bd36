#pragma once

#include "Engine/Physics/Collider.h"
#include "Game/Units/Health/IHealth.h"

namespace Implementations
{

/// The part of a rope that can be cut: a capsule that keeps between the rope's ends.
class RopeCollider : public Component, public IHealth
{
public:
    static void Describe(Type<RopeCollider>& type);

    float MaxHealth() const override { return 1; }
    float CurrentHealth() const override { return static_cast<float>(_currentHealth); }
    /// Only reported: an immortal rope is cut like any other.
    bool IsImmortal() const override { return _isImmortal; }
    void ChangeHealth(int amount, Ref<GameObject> source) override;
    void ToggleImmortal(bool isActive) override { _isImmortal = isActive; }

    /// Where the last hit came from.
    Vector3 CutPosition() const { return _cutPosition; }

    ActionList<> OnCutEvent;
    Event<> OnCut;

private:
    void LateUpdate() override;

    Ref<CapsuleCollider> _collider;
    Ref<Transform> _startPoint;
    Ref<Transform> _endPoint;
    Vector3 _cutPosition;
    int _currentHealth = 1;
    bool _isImmortal = false;
};

} // namespace Implementations
