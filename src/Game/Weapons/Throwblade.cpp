/*
 * Takes a blade through hand, flight and rest. ConnectToPlayer makes the body kinematic, which is
 * what Connected reads, and Throw ends that state; while it lasts, both contact callbacks return
 * at once. In flight OnCollisionEnter counts solid contacts and lets LoseMomentum choose the next
 * stage, while OnTriggerEnter strikes and pushes without counting. Setup must supply the holder
 * before ConnectToPlayer. ConnectToPlayer must come before each Throw, because it alone turns
 * gravity off and forgets the owners already struck.
 */
#include "Game/Weapons/Throwblade.h"

#include "Engine/Physics/PhysicMaterial.h"
#include "Game/Tools/Names.h"
#include "Game/Units/Health/HumanoidPart.h"
#include "Game/Units/Health/IDestroyable.h"
#include "Game/Units/Health/Shield.h"

namespace
{
constexpr int EnvironmentLayer = 6;
}

void Throwblade::Describe(Type<Throwblade>& type)
{
    type.Field("_tip", &Throwblade::_tip, Required)
        .Field("_startPosition", &Throwblade::_startPosition)
        .Field("_startRotation", &Throwblade::_startRotation)
        .Field("_maxCollideCount", &Throwblade::_maxCollideCount, Required)
        .Field("_speedMultiplier", &Throwblade::_speedMultiplier, Required)
        .Field("_reflectShieldForce", &Throwblade::_reflectShieldForce)
        .Field("_knockbackForce", &Throwblade::_knockbackForce)
        .Field("_noBounceMaterial", &Throwblade::_noBounceMaterial)
        .Field("_torgueMultiplier", &Throwblade::_torgueMultiplier)
        .Field("_torgueAxis", &Throwblade::_torgueAxis)
        .Field("_forceModeTorque", &Throwblade::_forceModeTorque);
}

RigidbodyConstraints Throwblade::GetDefaultConstrains()
{
    return {RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation};
}

// Clears just the Z rotation bit, so the blade can tumble in the plane of play while its depth
// stays frozen.
RigidbodyConstraints Throwblade::GetRotatedConstrains()
{
    return {GetDefaultConstrains().flags & ~RigidbodyConstraints::FreezeRotationZ};
}

void Throwblade::Awake()
{
    _rigidbody = &RequireComponent<Rigidbody>();
    _animator = &RequireComponent<Animator>();
    _collider = GetGameObject().GetComponentInChildren<Collider>();
    // Kept so that Throw can undo the no-bounce material that LoseMomentum gives a settling blade.
    _defaultPhysicMaterial = _collider->Material();
}

void Throwblade::Update()
{
    if (!Connected() && _isMoveDirected && !_isSpinning)
        PointAlong(CurrentVelocity());
}

// A direction of (0, 1, 0) gives atan2(1, 0), a turn of 90 degrees. A zero direction has no angle,
// so the last rotation stays.
void Throwblade::PointAlong(Vector3 direction) const
{
    if (Normalized(direction) != Vector3())
        GetTransform().SetRotation(AngleAxis(glm::degrees(std::atan2(direction.y, direction.x)), Axis3::Forward));
}

void Throwblade::Throw(Vector3 force, Vector3 throwPointPosition)
{
    _collider->SetMaterial(_defaultPhysicMaterial);
    _collider->SetEnabled(true);
    _collideCount = 0;

    GetTransform().SetParent(nullptr);
    GetTransform().SetPosition(throwPointPosition);
    PointAlong(force);

    _isSpinning = false;
    _isMoveDirected = true;
    _rigidbody->SetConstraints(GetDefaultConstrains());
    // Must come before AddForce, since a kinematic body ignores forces. VelocityChange leaves mass
    // out: a force of 10 with a multiplier of 2 adds a speed of 20.
    _rigidbody->SetKinematic(false);
    _lastVelocity = force * _speedMultiplier;
    _rigidbody->AddForce(_lastVelocity, ForceMode::VelocityChange);

    _animator->SetBool(AnimationParametersNames::ThrowbladeRotate, true);
    OnThrew.Invoke();
}

void Throwblade::ConnectToPlayer()
{
    _healths.clear();
    _rigidbody->SetKinematic(true);
    _rigidbody->SetUseGravity(false);
    // In the hand it shoves nothing, and a hit box that it starts a flight in is still entered.
    _collider->SetEnabled(false);

    // The parent is set first because the position, rotation and scale below are relative to it.
    GetTransform().SetParent(_holderTransform.Get());
    GetTransform().SetLocalPosition(_startPosition);
    GetTransform().SetLocalRotation(Euler(_startRotation));
    GetTransform().SetLocalScale({1, 1, 1});
    GetTransform().SkipInterpolation();

    _animator->SetBool(AnimationParametersNames::ThrowbladeRotate, false);
    OnPicked.Invoke();
}

void Throwblade::OnCollisionEnter(const Collision& collision)
{
    if (Connected())
        return;
    const GameObject& other = collision.other;
    const ContactPoint& contact = collision.contacts.front();

    ++_collideCount;
    if (other.Layer() == EnvironmentLayer)
        OnEnvironmentHit.Invoke(collision);
    LoseMomentum(other);

    if (auto* breakable = other.GetComponent<IDestroyable>())
    {
        // The impact has already changed the velocity, so the one kept from the throw or the last
        // unbreakable contact is put back and the blade flies on. The contact still counts.
        _rigidbody->SetVelocity(_lastVelocity);
        breakable->Destroy(contact.point);
    }
    else
    {
        _lastVelocity = CurrentVelocity();
    }

    if (const auto* shield = other.GetComponent<Shield>())
        BounceOff(*shield, collision);

    if (const auto* part = other.GetComponent<HumanoidPart>())
    {
        IHealth* owner = part->GetHealth();
        // NoteStrike stands last because it records the owner. An immortal one is therefore not
        // noted, and no OnEnemyHit follows.
        if (owner == nullptr || owner->IsImmortal() || !NoteStrike(*owner))
            return;
        Hurt(*owner);
        OnEnemyHit.Invoke(contact.normal);
    }
    else if (auto* health = other.GetComponent<IHealth>())
    {
        Hurt(*health);
    }
}

void Throwblade::OnTriggerEnter(Collider& other)
{
    if (Connected())
        return;

    if (const auto* part = other.GetComponent<HumanoidPart>())
    {
        IHealth* owner = part->GetHealth();
        // Here an immortal owner is noted too: it keeps its health but is still pushed and
        // reported, once per flight.
        if (owner == nullptr || !NoteStrike(*owner))
            return;
        if (!owner->IsImmortal())
            Hurt(*owner);
        if (Rigidbody* limb = other.AttachedRigidbody())
            limb->AddForce(CurrentVelocity() * _knockbackForce, ForceMode::Impulse);
        OnEnemyHit.Invoke(GetTransform().Position() - other.GetTransform().Position());
    }
    else if (auto* health = other.GetComponent<IHealth>())
    {
        // Health without a HumanoidPart is not noted, so each entry costs it a point.
        Hurt(*health);
    }
}

// With a _maxCollideCount of 3, contact 1 turns gravity on and contact 2 frees the spin. From
// contact 3 on, a FloorCollider settles the blade and other surfaces change nothing.
void Throwblade::LoseMomentum(const GameObject& other)
{
    constexpr float SettlingSpinDivisor = 5;
    if (_collideCount >= _maxCollideCount)
    {
        if (other.GetComponent<FloorCollider>() == nullptr)
            return;
        _isSpinning = true;
        _collider->SetMaterial(_noBounceMaterial);
        _rigidbody->SetUseGravity(true);
        // A spin of 10 drops to 2.
        _rigidbody->SetAngularVelocity({0, 0, _rigidbody->AngularVelocity().z / SettlingSpinDivisor});
    }
    else if (_collideCount == 1)
    {
        _rigidbody->SetUseGravity(true);
    }
    else
    {
        _isMoveDirected = false;
        _rigidbody->SetConstraints(GetRotatedConstrains());
        _rigidbody->AddTorque(_torgueAxis * _torgueMultiplier, _forceModeTorque);
        _animator->SetBool(AnimationParametersNames::ThrowbladeRotate, false);
    }
}

void Throwblade::BounceOff(const Shield& shield, const Collision& collision) const
{
    Log::Info("Throwblade collide shield");
    // Drops the incoming velocity, so the rebound depends on the contact normal and
    // _reflectShieldForce, not on the speed of arrival.
    _rigidbody->SetVelocity({});
    _rigidbody->AddForce(collision.contacts.front().normal * _reflectShieldForce, ForceMode::Impulse);
    shield.Hit();
    OnShieldHit.Invoke(collision);
}

// Parts can share an owner, so the first part struck uses up that owner until ConnectToPlayer
// clears the list.
bool Throwblade::NoteStrike(IHealth& owner)
{
    if (std::ranges::find(_healths, Ref(owner)) != _healths.end())
        return false;
    _healths.emplace_back(owner);
    return true;
}

void Throwblade::Hurt(IHealth& health) const
{
    health.ChangeHealth(-1, GetGameObject());
}
