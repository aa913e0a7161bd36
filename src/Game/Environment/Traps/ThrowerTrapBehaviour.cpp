/*
 * Runs a trap that alternates between two states: idle waits out `_idleTime`, then attack fetches
 * a projectile, places it at the attack point, waits `_attackDelay` and launches it. The attack
 * runs as a coroutine started on entry, so the coroutine, not `Update`, hands control back to
 * idle. The states reach each other through the trap, which owns them both and stops updating them
 * once it is dead. Death can come while the coroutine is suspended, so it looks at the trap again
 * after its waits.
 */
#include "Game/Environment/Traps/ThrowerTrapBehaviour.h"

#include "Game/Extensions/Vector3Extension.h"
#include "Game/Tools/Names.h"
#include "Game/Tools/Timers.h"

namespace Implementations::AI
{

namespace
{

class ThrowerTrapIdleState : public BaseState
{
public:
    ThrowerTrapIdleState(ThrowerTrapBehaviour& trap, float idleTime) : _trap(trap), _idleTime(idleTime) {}

    // The same state object serves every cycle, so the time left over from the last wait has to be
    // cleared.
    void Enter() override { _idleWatch.Reset(); }

    void Update() override
    {
        _idleWatch.Tick(Time::Delta());
        if (_idleWatch.Check(_idleTime))
            GetStateMachine().ChangeState(_trap->AttackState());
    }

private:
    Ref<ThrowerTrapBehaviour> _trap;
    float _idleTime;
    StopWatch _idleWatch{0, true};
};

class ThrowerTrapAttackState : public BaseState
{
public:
    ThrowerTrapAttackState(ThrowerTrapBehaviour& trap, Assets::AssetsManager& assetsManager,
                           const ThrowerTrapBehaviour::ProjectileContract& projectilePrefab, Transform& attackPoint,
                           float attackDelay)
        : _trap(trap), _assetsManager(assetsManager), _projectilePrefab(projectilePrefab), _attackPoint(attackPoint),
          _attackDelay(attackDelay)
    {
    }

    void Enter() override
    {
        _trap->GetAnimator().SetTrigger(AnimationParametersNames::Attack);
        _trap->TriggerPreparing();
        // Not awaited: `Enter` goes on at the first wait inside, and this state stays current
        // until the coroutine changes it.
        Spawn();
    }

private:
    Task<> Spawn()
    {
        if (_trap->IsDead())
            co_return;
        const Ref<DirectionalProjectileBehaviour> projectile = co_await _assetsManager->GetAsset(_projectilePrefab);
        Transform& place = projectile->GetTransform();
        place.SetLocalPosition(_attackPoint->Position());
        // The starting rotation follows the trap's forward with its z dropped, while the launch
        // below uses the attack point's own forward.
        place.SetRotation(LookRotation(Vector3Extension::ExcludeZ(_trap->GetTransform().Forward())));

        // A trap that died during the fetch skips the delay and goes straight to the cleanup. The
        // delay is cut to whole milliseconds, so 0.25 seconds gives 250.
        if (!_trap->IsDead())
            co_await Delay(static_cast<int>(_attackDelay * 1000));
        if (!projectile)
            co_return;
        // Broken during a wait: the projectile was never launched and would otherwise stay hanging
        // at the attack point.
        if (_trap->IsDead())
        {
            projectile->Destroy();
            co_return;
        }
        _trap->TriggerAttack();
        projectile->Launch(_attackPoint->Forward());
        GetStateMachine().ChangeState(_trap->IdleState());
    }

    Ref<ThrowerTrapBehaviour> _trap;
    Ref<Assets::AssetsManager> _assetsManager;
    const ThrowerTrapBehaviour::ProjectileContract& _projectilePrefab;
    Ref<Transform> _attackPoint;
    float _attackDelay;
};

} // namespace

} // namespace Implementations::AI

namespace Implementations
{

void ThrowerTrapBehaviour::Describe(Type<ThrowerTrapBehaviour>& type)
{
    type.Field("OnDead", &ThrowerTrapBehaviour::OnDead)
        .Field("_animator", &ThrowerTrapBehaviour::_animator, Required)
        .Field("_destroyableProp", &ThrowerTrapBehaviour::_destroyableProp, Required)
        .Field("_idleTime", &ThrowerTrapBehaviour::_idleTime)
        .Field("_projectile", &ThrowerTrapBehaviour::_projectile, Required)
        .Field("_attackPoint", &ThrowerTrapBehaviour::_attackPoint, Required)
        .Field("_attackDelay", &ThrowerTrapBehaviour::_attackDelay)
        .Action("TriggerAttack", &ThrowerTrapBehaviour::TriggerAttack)
        .Action("TriggerPreparing", &ThrowerTrapBehaviour::TriggerPreparing);
}

void ThrowerTrapBehaviour::InitializeStateMachine()
{
    // The states take copies of the times, so later changes to the trap's fields don't reach them.
    // The projectile contract is held by reference, which works because the trap owns the states.
    // Both must exist before the first `ChangeState`, since `IdleState()` returns null until then.
    _idleState = std::make_unique<AI::ThrowerTrapIdleState>(*this, _idleTime);
    _attackState =
        std::make_unique<AI::ThrowerTrapAttackState>(*this, *_assetsManager, _projectile, *_attackPoint, _attackDelay);
    _stateMachine.ChangeState(IdleState());
}

void ThrowerTrapBehaviour::Update()
{
    // Without this check a broken trap would finish its idle wait and attack again.
    if (!IsDead())
        _stateMachine.CurrentState()->Update();
}

void ThrowerTrapBehaviour::FixedUpdate()
{
    if (!IsDead())
        _stateMachine.CurrentState()->FixedUpdate();
}

void ThrowerTrapBehaviour::OnDisable()
{
    // The manager is null if the trap is disabled without ever having been given one.
    if (_assetsManager)
        _assetsManager->RevokeAsset(_projectile);
}

void ThrowerTrapBehaviour::ChangeHealth(int amount, Ref<GameObject> source)
{
    // Damage comes as a negative amount: a hit of -1 takes the health from 1 to 0, which counts as
    // dead.
    _currentHealth += amount;
    if (!IsDead())
        return;
    _destroyableProp->Destroy(source->GetTransform().Position());
    OnDead.Invoke();
}

} // namespace Implementations
