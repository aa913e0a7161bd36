#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/Rigidbody.h"

class IHealth;
class Shield;

/// Marks a surface on which a spent blade comes to rest.
class FloorCollider : public Component
{
};

/// The hero's weapon. It flies straight, falls after its first contact, tumbles after the next and settles on a floor.
class Throwblade : public Component, public IContactListener
{
public:
    static void Describe(Type<Throwblade>& type);

    void Setup(Transform& holder) { _holderTransform = holder; }
    void Throw(Vector3 force, Vector3 throwPointPosition);
    void ConnectToPlayer();
    void ToggleSpinning(bool isActive) { _isSpinning = isActive; }
    void ToggleMoveDirected(bool isActive) { _isMoveDirected = isActive; }

    Transform& Tip() const { return *_tip; }
    Rigidbody& GetRigidbody() const { return *_rigidbody; }
    Vector3 CurrentVelocity() const { return _rigidbody->Velocity(); }
    float SpeedMultiplier() const { return _speedMultiplier; }
    /// True while it rests in the hand.
    bool Connected() const { return _rigidbody->IsKinematic(); }

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    Event<> OnThrew;
    Event<> OnPicked;
    Event<const Collision&> OnEnvironmentHit;
    /// With the direction from the wound to the blade.
    Event<Vector3> OnEnemyHit;
    Event<const Collision&> OnShieldHit;

private:
    void Awake() override;
    void Update() override;

    static RigidbodyConstraints GetDefaultConstrains();
    static RigidbodyConstraints GetRotatedConstrains();

    void PointAlong(Vector3 direction) const;
    void LoseMomentum(const GameObject& other);
    void BounceOff(const Shield& shield, const Collision& collision) const;
    /// True for the first strike on that owner in this flight.
    bool NoteStrike(IHealth& owner);
    void Hurt(IHealth& health) const;

    Ref<Transform> _tip;
    Vector3 _startPosition;
    Vector3 _startRotation;
    int _maxCollideCount = 0;
    float _speedMultiplier = 0;
    float _reflectShieldForce = 1000;
    float _knockbackForce = 200;
    const PhysicMaterial* _noBounceMaterial = nullptr;
    float _torgueMultiplier = 25;
    Vector3 _torgueAxis = Axis3::Forward;
    ForceMode _forceModeTorque = ForceMode::Impulse;

    Ref<Transform> _holderTransform;
    Ref<Rigidbody> _rigidbody;
    Ref<Collider> _collider;
    Ref<Animator> _animator;
    const PhysicMaterial* _defaultPhysicMaterial = nullptr;
    Vector3 _lastVelocity;
    int _collideCount = 0;
    bool _isSpinning = false;
    bool _isMoveDirected = false;
    std::vector<Ref<IHealth>> _healths;
};
