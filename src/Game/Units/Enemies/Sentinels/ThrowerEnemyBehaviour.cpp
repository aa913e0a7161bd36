/*
 * Runs an enemy that turns towards the hero and throws a projectile at a remembered spot. Sight of
 * the hero moves it from idle to the aggro state, which turns it while the hero is visible and
 * passes to the attack state once its duration is over and the hero is seen ahead. The attack
 * state records the hero's position on entry, waits out the throw delay, launches one projectile
 * and goes back to aggro.
 */
#include "Game/Units/Enemies/Sentinels/ThrowerEnemyBehaviour.h"

#include "Game/Extensions/TransformExtensions.h"
#include "Game/Tools/Names.h"

namespace Game::AI
{

class ThrowerEnemyAgroState final : public BaseEnemyAgroState
{
public:
    ThrowerEnemyAgroState(ThrowerEnemyBehaviour& enemy, float rotationSpeed)
        : BaseEnemyAgroState(enemy), _rotationSpeed(rotationSpeed)
    {
    }

    void Update() override
    {
        _watch.Tick(Time::Delta());
        PlayerDetector& detector = _enemy->GetPlayerDetector();
        const bool seesPlayer = detector.IsSeePlayer();
        if (seesPlayer)
            TransformExtensions::LookTargetSmooth(_enemy->GetTransform(), detector.GetPlayerTransform().Position(),
                                                  _rotationSpeed * Time::Delta());
        // TakeElapsedDuration comes first, so it is asked on every update, even when the hero is
        // hidden or behind.
        if (TakeElapsedDuration() && seesPlayer && IsPlayerAhead())
            GetStateMachine().ChangeState(Thrower().AttackState());
    }

private:
    ThrowerEnemyBehaviour& Thrower() const { return static_cast<ThrowerEnemyBehaviour&>(*_enemy); }

    float _rotationSpeed;
};

class ThrowerEnemyAttackState final : public BaseState
{
public:
    ThrowerEnemyAttackState(ThrowerEnemyBehaviour& enemy, Template<ProjectileBehaviour> projectilePrefab,
                            Transform& throwPoint, float throwDelay)
        : _enemy(enemy), _projectilePrefab(projectilePrefab), _throwPoint(throwPoint), _throwDelay(throwDelay)
    {
    }

    void Enter() override
    {
        _throwWatch.Reset();
        _targetPoint = _enemy->GetPlayerDetector().GetPlayerTransform().Position();
        _enemy->GetAnimator().SetTrigger(AnimationParametersNames::Attack);
    }

    // Losing sight of the hero does not call off the throw, as the delay is all that is checked.
    void Update() override
    {
        _throwWatch.Tick(Time::Delta());
        if (!_throwWatch.Check(_throwDelay))
            return;
        _enemy->TriggerAttack();
        // The direction is taken from where the throw point is at release: with the point at (1,
        // 1, 0) and the remembered spot at (4, 1, 0) it is (1, 0, 0). The projectile is placed
        // under the enemy's parent, not under the enemy, so it does not move along with it.
        const Vector3 from = _throwPoint->Position();
        _projectilePrefab.Instantiate(from, Quaternion(), _enemy->GetTransform().Parent())
            .Launch(Normalized(_targetPoint - from));
        GetStateMachine().ChangeState(_enemy->AgroState());
    }

private:
    Ref<ThrowerEnemyBehaviour> _enemy;
    Template<ProjectileBehaviour> _projectilePrefab;
    Ref<Transform> _throwPoint;
    StopWatch _throwWatch{0, true};
    float _throwDelay;
    Vector3 _targetPoint;
};

} // namespace Game::AI

namespace Game
{

void ThrowerEnemyBehaviour::Describe(Type<ThrowerEnemyBehaviour>& type)
{
    type.Base<BaseEnemy>()
        .Field("_projectilePrefab", &ThrowerEnemyBehaviour::_projectilePrefab, Required)
        .Field("_throwPoint", &ThrowerEnemyBehaviour::_throwPoint, Required)
        .Field("_throwDelay", &ThrowerEnemyBehaviour::_throwDelay)
        .Field("_rotationSpeed", &ThrowerEnemyBehaviour::_rotationSpeed);
}

void ThrowerEnemyBehaviour::InitializeStateMachine()
{
    _idleState = std::make_unique<AI::ThrowerEnemyIdleState>(*this);
    _agroState = std::make_unique<AI::ThrowerEnemyAgroState>(*this, _rotationSpeed);
    _attackState = std::make_unique<AI::ThrowerEnemyAttackState>(*this, _projectilePrefab, *_throwPoint, _throwDelay);
    _stateMachine.ChangeState(IdleState());
}

} // namespace Game
