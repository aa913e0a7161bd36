/*
 * Declares the leaping enemy and the base of its states. The enemy owns its states, and each state
 * refers back to it and works through its public accessors, so the states share the body, the
 * animator, the detector and the name of the next pose. The component getters dereference what
 * Awake finds and must not be used earlier. Death is announced through OnDeath, which passes the
 * enemy itself.
 */
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collision.h"
#include "Game/StateMachine/StateMachine.h"
#include "Game/Units/Enemies/EnemyData.h"
#include "Game/Units/Enemies/PlayerDetector.h"
#include "Game/Units/Health/DeathDealer.h"
#include "Game/Units/Health/Health.h"
#include "Game/Units/Health/HumanoidRagdoll.h"
#include "Game/Units/Health/Shield.h"

class Enemy;

// Base for states that act on an `Enemy`, from which they also reach the machine's other states.
class EnemyState : public BaseState
{
public:
    explicit EnemyState(Enemy& enemy);

protected:
    Ref<Enemy> _enemy;
};

/// Leaps through the hero from surface to surface. It is no `BaseEnemy`, so the referee does not count it and its
/// level needs other enemies. Its body, animator, detector, health and ragdoll are on its own object.
class Enemy : public Component, public IContactListener
{
public:
    static void Describe(Type<Enemy>& type);

    // `_data` starts as null, so this needs the field to have been filled.
    const EnemyData& Config() const { return *_data; }
    Animator& GetAnimator() const { return *_animator; }
    Rigidbody& GetRigidbody() const { return *_rigidbody; }
    PlayerDetector& GetPlayerDetector() const { return *_playerDetector; }
    Transform& CenterTransform() const { return *_centerTransform; }
    /// Units in each physics step.
    float Speed() const { return _speed; }
    float AggroDuration() const { return _aggroDuration; }
    /// The pose of the next aggressive phase; empty before the first leap.
    const std::string& HangTriggerName() const { return _hangAnimationTriggerName; }

    void LookAt(const Transform& target) const { GetTransform().LookAt(target.Position()); }
    // Sets the rotation outright and does not add to the present one, so a pose replaces the turn
    // made by LookAt.
    void Rotate(Quaternion rotation) const { GetTransform().SetRotation(rotation); }
    // Written by the attack state at take-off and read by the aggro state when it is entered.
    void SetHangAnimationTriggerName(std::string triggerName) { _hangAnimationTriggerName = std::move(triggerName); }
    void ToggleImmortal(bool isActive);
    // Does nothing for an enemy without a shield.
    void ToggleShieldActivation(bool isActive) const;

    void TransformToFireball() { SetFireballForm(true); }
    void TransformToHuman() { SetFireballForm(false); }
    void ToggleFireTransformFX(bool isActive, Vector3 direction) const;

    void DropWeapon() const;
    void DisableDeathDealers() const;

    ::StateMachine StateMachine;
    // These three stay null unless the type is Common. The machine is given plain pointers to
    // them, so a state must not be replaced while it is current.
    std::unique_ptr<EnemyState> IdleState;
    std::unique_ptr<EnemyState> AggroState;
    std::unique_ptr<EnemyState> AttackState;
    // Set by HandleDeath just before OnDeath; nothing in this class clears it.
    bool IsDead = false;

    Event<> OnCreated;
    Event<bool> OnImmortalChanges;
    Event<Enemy&> OnDeath;

private:
    void Awake() override;
    // Relies on Awake having found the health.
    void OnEnable() override { _health->OnOver.Subscribe(this, &Enemy::HandleDeath); }
    void Start() override { Setup(); }
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override { _health->OnOver.Unsubscribe(this, &Enemy::HandleDeath); }
    void OnCollisionEnter(const Collision& collision) override;

    void Setup();
    void InitializeStateMachine(EnemyType type);
    void SetFireballForm(bool isFireball);
    void HandleDeath();

    const EnemyData* _data = nullptr;
    Ref<Collider> _collider;
    Ref<Transform> _centerTransform;
    LayerMask _aimLayerMask;
    std::vector<Ref<GameObject>> _weaponObjects;
    std::vector<Ref<DeathDealer>> _deathDealers;
    Ref<Shield> _shield;
    Ref<GameObject> _fireballProjectile;
    Ref<GameObject> _fireballParticles;
    std::vector<Ref<GameObject>> _mainMeshObjects;

    // The values from here to the wall distance are defaults that Setup overwrites from `_data`.
    EnemyType _type = EnemyType::Common;
    float _speed = 2;
    float _aggroDuration = 0.5f;
    float _distanceToWallDetect = 1;
    Ref<Rigidbody> _rigidbody;
    Ref<Animator> _animator;
    Ref<PlayerDetector> _playerDetector;
    Ref<Health> _health;
    Ref<HumanoidRagdoll> _ragdoll;
    std::string _hangAnimationTriggerName;
};
