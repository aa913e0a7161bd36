#pragma once

#include "Assets/AssetsManager.h"
#include "Engine/Animation/Animator.h"
#include "Game/Environment/Props/DestroyableProp.h"
#include "Game/StateMachine/StateMachine.h"
#include "Game/Units/Health/IHealth.h"
#include "Game/Units/Projectiles/DirectionalProjectileBehaviour.h"

namespace Implementations
{

/// Fires at a steady beat, whether or not the level has started, until one hit breaks it.
class ThrowerTrapBehaviour : public Component, public IHealth
{
public:
    using ProjectileContract = Assets::AddressableInstantiateContract<DirectionalProjectileBehaviour>;

    static void Describe(Type<ThrowerTrapBehaviour>& type);
    void Construct(Assets::AssetsManager& assetsManager) { _assetsManager = assetsManager; }

    Animator& GetAnimator() const { return *_animator; }
    IState* IdleState() const { return _idleState.get(); }
    IState* AttackState() const { return _attackState.get(); }
    bool IsDead() const { return _currentHealth <= 0; }

    float MaxHealth() const override { return 1; }
    float CurrentHealth() const override { return static_cast<float>(_currentHealth); }
    bool IsImmortal() const override { return false; }
    void ChangeHealth(int amount, Ref<GameObject> source) override;
    void ToggleImmortal(bool /*isActive*/) override {}

    void TriggerAttack() const { OnAttack.Invoke(); }
    void TriggerPreparing() const { OnPrepare.Invoke(); }

    /// Also at each further hit once it is broken.
    ActionList<> OnDead;
    Event<> OnAttack;
    Event<> OnPrepare;

private:
    void Awake() override { InitializeStateMachine(); }
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void InitializeStateMachine();

    Ref<Animator> _animator;
    Ref<DestroyableProp> _destroyableProp;
    float _idleTime = 0; // seconds between shots
    ProjectileContract _projectile;
    Ref<Transform> _attackPoint; // the projectile flies along its forward axis
    float _attackDelay = 0;      // seconds from the projectile's appearance to its launch

    std::unique_ptr<IState> _idleState;
    std::unique_ptr<IState> _attackState;
    StateMachine _stateMachine;
    Ref<Assets::AssetsManager> _assetsManager;
    int _currentHealth = 1;
};

} // namespace Implementations
