#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Game/StateMachine/StateMachine.h"
#include "Game/Units/Enemies/EnemyData.h"
#include "Game/Units/Enemies/PlayerDetector.h"
#include "Game/Units/Health/DeathDealer.h"
#include "Game/Units/Health/Health.h"

class HumanoidRagdoll;

namespace Game
{

/// An enemy or boss of the level mode: it runs its states until its health is gone, and then goes limp.
/// Its body, animator, detector, health and ragdoll are on its own object.
class BaseEnemy : public Component
{
public:
    static void Describe(Type<BaseEnemy>& type);

    IHealth& GetHealth() const { return *_health; }
    const EnemyData& Config() const { return *_data; }
    StateMachine& GetStateMachine() { return _stateMachine; }
    Transform& CenterTransform() const { return *_centerTransform; }
    Animator& GetAnimator() const { return *_animator; }
    Rigidbody& GetRigidbody() const { return *_rigidbody; }
    PlayerDetector& GetPlayerDetector() const { return *_playerDetector; }
    const std::string& HangTriggerName() const { return _hangAnimationTriggerName; }
    float Speed() const { return _speed; }
    float AggroDuration() const { return _aggroDuration; }
    bool IsDead() const { return _isDead; }
    /// The class name of the current state, for inspection; empty when there is none.
    std::string CurrentStateName() const;

    virtual void ToggleImmortal(bool isActive) { _health->ToggleImmortal(isActive); }
    void TriggerDeath() { OnDeath.Invoke(*this); }
    void TriggerAttack() const { OnAttack.Invoke(); }

    void LookAt(const Transform& target) const { LookAt(target.Position()); }
    void LookAt(Vector3 target) const { GetTransform().LookAt(target); }
    void Rotate(Quaternion rotation) const { GetTransform().SetRotation(rotation); }
    void SetHangAnimationTriggerName(std::string triggerName) { _hangAnimationTriggerName = std::move(triggerName); }
    /// Blends from the present value over 1 / `speed` seconds, in place of any blend under way.
    void SetAnimatorFloatSmooth(std::string param, float val, float speed);

    void DropWeapon() const;
    void DisableDeathDealers() const;

    Event<> OnCreated;
    Event<> OnAttack;
    /// A killing hit raises this and then `OnDeath`.
    Event<BaseEnemy&> OnDamaged;
    Event<BaseEnemy&> OnDeath;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override { Setup(); }
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

    /// Builds the kind's states, which it owns, and changes to the first.
    virtual void InitializeStateMachine() = 0;
    virtual void Setup();
    virtual void HandleTakingDamage(int val);
    virtual void HandleDeath();
    /// All of a death but the fall of the ragdoll.
    void FinishDying();

    bool _isDead = false;
    StateMachine _stateMachine;
    const EnemyData* _data = nullptr;
    Ref<Collider> _collider;
    Ref<Transform> _centerTransform;
    std::vector<Ref<GameObject>> _weaponObjects;
    std::vector<Ref<DeathDealer>> _deathDealers;

    Ref<Rigidbody> _rigidbody;
    Ref<Animator> _animator;
    Ref<PlayerDetector> _playerDetector;
    Ref<Health> _health;
    Ref<HumanoidRagdoll> _ragdoll;

    float _speed = 2;
    float _aggroDuration = 0.5f;
    float _distanceToWallDetect = 1;

private:
    Task<> BlendAnimatorFloat(std::string param, float val, float speed);

    Task<> _animatorRoutine;
    std::string _hangAnimationTriggerName;
};

} // namespace Game
