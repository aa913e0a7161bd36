/*
 * Gives a walking enemy its patrol, aggro and attack states. Patrol moves until the hero is both
 * seen and in front, then aggro turns towards his side and decides, each time its duration
 * elapses, whether to strike, wait or go back to patrol. The attack runs on its own stopwatch,
 * arms the death dealers partway through and returns to aggro. The states reach one another
 * through the behaviour that owns them.
 */
#include "Game/Units/Enemies/Sentinels/PatrolEnemyBehaviour.h"

#include "Game/Extensions/TransformExtensions.h"
#include "Game/Tools/Names.h"
#include "Game/Units/Enemies/EnemyStates.h"

namespace Game::AI
{

class PatrolEnemyPatrolState final : public BaseEnemyPatrolState
{
public:
    using BaseEnemyPatrolState::BaseEnemyPatrolState;

    void FixedUpdate() override
    {
        Move();
        PlayerDetector& detector = _enemy->GetPlayerDetector();
        // The order matters: IsSeePlayer answers false when there is no hero, which keeps
        // FacingPlayer from using a missing transform.
        if (detector.IsSeePlayer() && detector.FacingPlayer())
            GetStateMachine().ChangeState(static_cast<PatrolEnemyBehaviour&>(*_enemy).AgroState());
    }
};

class PatrolEnemyAgroState final : public BaseEnemyAgroState
{
public:
    PatrolEnemyAgroState(PatrolEnemyBehaviour& enemy, float attackRange, float rotationSpeed)
        : BaseEnemyAgroState(enemy), _attackRange(attackRange), _rotationSpeed(rotationSpeed)
    {
    }

    void Update() override
    {
        _watch.Tick(Time::Delta());
        // Asked once a frame, so that the turn and the decision below rest on the same answer.
        const bool seesPlayer = _enemy->GetPlayerDetector().IsSeePlayer();
        if (seesPlayer)
            TurnToPlayersSide();
        // Until the duration elapses only the turning goes on.
        if (!TakeElapsedDuration())
            return;

        // A hero who is seen but too far off, or not yet ahead, changes nothing: the enemy stays
        // here and keeps turning until the next decision.
        if (!seesPlayer)
            GetStateMachine().ChangeState(Patrol().PatrolState());
        else if (glm::length(Vector2(OffsetToPlayer())) <= _attackRange && IsPlayerAhead())
            GetStateMachine().ChangeState(Patrol().AttackState());
    }

private:
    PatrolEnemyBehaviour& Patrol() const { return static_cast<PatrolEnemyBehaviour&>(*_enemy); }

    void TurnToPlayersSide() const
    {
        Transform& transform = _enemy->GetTransform();
        // Only x decides the side, and a hero at the same x counts as being on the left.
        const bool toTheRight = _enemy->GetPlayerDetector().GetPlayerTransform().Position().x > transform.Position().x;
        TransformExtensions::LookInDirectionSmooth(transform, toTheRight ? Axis3::Right : -Axis3::Right,
                                                   _rotationSpeed * Time::Delta());
    }

    float _attackRange;
    float _rotationSpeed;
};

class PatrolEnemyAttackState final : public BaseState
{
public:
    PatrolEnemyAttackState(PatrolEnemyBehaviour& enemy, float attackTime, float attackDelay,
                           std::vector<Ref<DeathDealer>> deathDealers)
        : _enemy(enemy), _deathDealers(std::move(deathDealers)), _attackTime(attackTime), _attackDelay(attackDelay)
    {
    }

    void Enter() override
    {
        // The same state object serves every attack, so the watch and the flag must start afresh.
        _watch.Reset();
        _attacked = false;
        _enemy->GetAnimator().SetTrigger(AnimationParametersNames::Attack);
    }

    void Update() override
    {
        _watch.Tick(Time::Delta());
        // The flag limits each attack to one blow. With a delay of 0.4 and an attack time of 1,
        // the dealers are armed from 0.4 to 1 second.
        if (!_attacked && _watch.Check(_attackDelay))
        {
            _attacked = true;
            ArmDealers(true);
            _enemy->TriggerAttack();
        }
        if (_watch.Check(_attackTime))
            GetStateMachine().ChangeState(_enemy->AgroState());
    }

    // Disarming here covers every way out of the state, not just the end of the attack time.
    void Exit() override { ArmDealers(false); }

private:
    void ArmDealers(bool armed) const
    {
        for (const Ref<DeathDealer>& dealer : _deathDealers)
            dealer->Damageable = armed;
    }

    Ref<PatrolEnemyBehaviour> _enemy;
    // A copy of the list, whose entries still refer to the enemy's own dealers.
    std::vector<Ref<DeathDealer>> _deathDealers;
    float _attackTime;
    float _attackDelay;
    bool _attacked = false;
    StopWatch _watch{0, true};
};

} // namespace Game::AI

namespace Game
{

void PatrolEnemyBehaviour::Describe(Type<PatrolEnemyBehaviour>& type)
{
    type.Base<BaseEnemy>()
        .Field("_patrolPoints", &PatrolEnemyBehaviour::_patrolPoints, Required)
        .Field("_rotationSpeed", &PatrolEnemyBehaviour::_rotationSpeed)
        .Field("_agroRtoationSpeed", &PatrolEnemyBehaviour::_agroRtoationSpeed)
        .Field("_attackRange", &PatrolEnemyBehaviour::_attackRange)
        .Field("_attackTime", &PatrolEnemyBehaviour::_attackTime)
        .Field("_attackDelay", &PatrolEnemyBehaviour::_attackDelay);
}

void PatrolEnemyBehaviour::InitializeStateMachine()
{
    _patrolState = std::make_unique<AI::PatrolEnemyPatrolState>(*this, _patrolPoints, _rotationSpeed);
    // Aggro turns at its own speed, apart from that of the patrol.
    _agroState = std::make_unique<AI::PatrolEnemyAgroState>(*this, _attackRange, _agroRtoationSpeed);
    _attackState = std::make_unique<AI::PatrolEnemyAttackState>(*this, _attackTime, _attackDelay, _deathDealers);
    // The first state is entered last, when the others it may lead to already exist.
    _stateMachine.ChangeState(PatrolState());
}

} // namespace Game
