/*
 * Holds the three states that move an enemy between its post and a fight. Idle hands over to
 * chasing once there is a target, chasing to attacking once it is close enough, and both fall back
 * when the target is lost or leaves. Each state clears up its own movement, animation or
 * subscriptions in `Exit`, since a switch can come from outside, as when the enemy is reset. They
 * share the enemy's target and its `searchTarget` flag.
 */
#include "ArcadeIdle/Units/Enemies/CommonEnemyStates.h"

#include "ArcadeIdle/Stats/LevelledStats.h"
#include "ArcadeIdle/Units/UnitParameters.h"
#include "Engine/Animation/Animator.h"
#include "Game/Extensions/Vector3Extension.h"

namespace Implementations::Arcade::AI
{

namespace
{
constexpr float HomeRadius = 0.15f;
constexpr float PatienceSeconds = 2;
// Closing in further than the attack requires keeps the two states from flickering. With an attack
// radius of 2, chasing ends within a reach of 1.5, and attacking gives up only beyond 2 + 0.15 =
// 2.15.
constexpr float ClosingFraction = 0.75f; // of the attack radius
constexpr float RestSeconds = 1;
} // namespace

CommonEnemyIdleState::CommonEnemyIdleState(CommonEnemyBehaviour& enemy, NavMeshMovement movement, float returningSpeed)
    : _enemy(enemy), _movement(std::move(movement)), _startPosition(enemy.BodyPosition()),
      _startRotation(enemy.GetTransform().Rotation()), _returningSpeed(returningSpeed)
{
}

void CommonEnemyIdleState::Update()
{
    if (_enemy.TargetExtist())
    {
        GetStateMachine().ChangeState(_enemy.ChasingState());
        return;
    }

    // Height is left out, so an offset between the stored point and the ground cannot keep the
    // enemy from arriving.
    const bool isHome = glm::length(Vector3Extension::ExcludeY(_startPosition - _enemy.BodyPosition())) <= HomeRadius;
    if (isHome)
    {
        _movement.StopMovement();
        // Back at its post, it turns to face the way it first stood.
        _enemy.TurnAlong(_startRotation * Axis3::Forward);
    }
    else
    {
        _movement.MoveToPoint(_startPosition, _returningSpeed);
        _enemy.TurnToward(_startPosition);
    }
    _enemy.BlendGaitToward(isHome ? 0 : 1);
    // Scanning stays off until it is home. Otherwise an enemy that gave up at the end of its leash
    // would pick the same target again on its way back.
    _enemy.searchTarget = isHome;
}

void CommonEnemyIdleState::Exit()
{
    _movement.StopMovement();
    // While chasing or attacking the search stays on, so a lost target can be replaced by a scan
    // before the state falls back to idle.
    _enemy.searchTarget = true;
}

CommonEnemyChasingState::CommonEnemyChasingState(CommonEnemyBehaviour& enemy, NavMeshMovement movement,
                                                 float chasingSpeed, float chasingRadius, float attackRadius)
    : _enemy(enemy), _movement(std::move(movement)), _startPoint(enemy.BodyPosition()), _chasingSpeed(chasingSpeed),
      _chasingRadius(chasingRadius), _attackRadius(attackRadius)
{
}

void CommonEnemyChasingState::Update()
{
    if (!_enemy.TargetExtist())
    {
        GetStateMachine().ChangeState(_enemy.IdleState());
        return;
    }

    const Vector3 target = _enemy.Target()->BodyPosition();
    _enemy.TurnToward(target);

    // With a leash of 5, an enemy 5.1 from home stops and starts to count. It keeps facing the
    // target, and can still attack if the target comes within reach.
    const bool isHeldBack = glm::distance(_enemy.BodyPosition(), _startPoint) > _chasingRadius;
    if (isHeldBack)
    {
        _awaitWatch.Tick(Time::Delta());
        _movement.StopMovement();
    }
    else
    {
        // Only time beyond the leash counts toward giving up, so being back within it clears the
        // count.
        _awaitWatch.Reset();
        _movement.MoveToPoint(target, _chasingSpeed);
    }
    if (_awaitWatch.Check(PatienceSeconds))
    {
        GetStateMachine().ChangeState(_enemy.IdleState());
        // Without this, idle would find the target still set on its next update and return to the
        // chase.
        _enemy.ResetTarget();
        // Leaves at once, because the code below would blend the gait again and could switch to
        // attacking after the state has ended.
        return;
    }

    _enemy.BlendGaitToward(isHeldBack ? 0 : 1);
    if (_enemy.IsInReach(target, ClosingFraction * _attackRadius))
        GetStateMachine().ChangeState(_enemy.AttackState());
}

void CommonEnemyChasingState::Exit()
{
    // Set without damping, because nobody keeps calling the gradual blend once this state has
    // ended.
    _enemy.GetAnimator().SetFloat(UnitParameters::MovementVelocity, 0);
    _movement.StopMovement();
}

CommonEnemyAttackState::CommonEnemyAttackState(CommonEnemyBehaviour& enemy, float attackRate, float attackRadius,
                                               bool ignoreStun)
    : _enemy(enemy), _attackRate(attackRate), _attackRadius(attackRadius), _ignoreStun(ignoreStun),
      _attackBehaviour(enemy.GetAnimator(), enemy.EventsListener(), 1, attackRadius)
{
}

void CommonEnemyAttackState::Enter()
{
    _attackWatch.Reset();
    // A head start for the first swing: with a rate of 2 seconds it needs only 1 more, while later
    // swings need the full 2.
    _attackWatch.Tick(_attackRate / 2);
    if (!_ignoreStun)
        _enemy.GetHealth().OnHealthChanged.Subscribe(this, &CommonEnemyAttackState::Stun);
    // Even one that cannot be stunned does not finish its swing once dead.
    _enemy.OnDied.Subscribe(this, &CommonEnemyAttackState::Stun);
}

void CommonEnemyAttackState::Update()
{
    if (!_attackBehaviour.CanAttack())
        return;
    // During the rest nothing below runs, so the enemy neither turns nor follows, even if the
    // target has left. Once the rest is over the check keeps passing until the next swing resets
    // it.
    _attackDelay.Tick(Time::Delta());
    if (!_attackDelay.Check(RestSeconds))
        return;

    ICombatTarget* target = _enemy.Target();
    if (target == nullptr)
    {
        GetStateMachine().ChangeState(_enemy.IdleState());
        return;
    }
    _enemy.TurnToward(target->BodyPosition());
    if (!_enemy.IsInReach(target->BodyPosition(), _attackRadius + _errorDistance))
    {
        GetStateMachine().ChangeState(_enemy.ChasingState());
        return;
    }

    // Advances only after the rest, so the two times add up: with a rate of 2, swings are at least
    // 1 + 2 = 3 seconds apart.
    _attackWatch.Tick(Time::Delta());
    if (!_attackWatch.Check(_attackRate))
        return;
    _attackBehaviour.Attack(*target, _enemy.GetStatsManager().GetStat<DamageStat>()->Damage(), _enemy.Body());
    _attackWatch.Reset();
    _attackDelay.Reset();
}

void CommonEnemyAttackState::Exit()
{
    _enemy.GetAnimator().SetTrigger(UnitParameters::ToIdle);
    // Undoes the subscriptions of `Enter`; left in place, they would add up with each new attack
    // and fire outside this state.
    _enemy.GetHealth().OnHealthChanged.Unsubscribe(this);
    _enemy.OnDied.Unsubscribe(this);
    _attackBehaviour.Reset();
}

void CommonEnemyAttackState::Stun()
{
    _attackBehaviour.Reset();
    // Takes away the head start too, so after a stun the full rate has to pass again. The rest
    // timer is left as it is.
    _attackWatch.Reset();
}

} // namespace Implementations::Arcade::AI
