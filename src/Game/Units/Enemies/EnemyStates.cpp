/*
 * Holds the idle, aggressive and patrolling behaviour that kinds of enemy share, and keeps the
 * animator in step with it. Idle and aggression set their animator parameter on Enter and undo it
 * on Exit. The patrol walks to a target point and takes the next on arrival. No state here decides
 * when to change to another; that is left to derived states.
 */
#include "Game/Units/Enemies/EnemyStates.h"

#include "Game/Extensions/TransformExtensions.h"
#include "Game/Tools/Names.h"

namespace Game::AI
{

void EnemyBaseIdleState::Enter()
{
    _enemy->GetAnimator().SetBool(AnimationParametersNames::Idle, true);
}

void EnemyBaseIdleState::Exit()
{
    _enemy->GetAnimator().SetBool(AnimationParametersNames::Idle, false);
}

void BaseEnemyAgroState::Enter()
{
    _watch.Reset();
    _enemy->SetAnimatorFloatSmooth(AnimationParametersNames::Aggressive, 1, 1);
}

void BaseEnemyAgroState::Exit()
{
    _enemy->SetAnimatorFloatSmooth(AnimationParametersNames::Aggressive, 0, 1);
}

bool BaseEnemyAgroState::TakeElapsedDuration()
{
    if (!_watch.Check(_enemy->AggroDuration()))
        return false;
    _watch.Reset();
    return true;
}

Vector3 BaseEnemyAgroState::OffsetToPlayer() const
{
    return _enemy->GetPlayerDetector().GetPlayerTransform().Position() - _enemy->CenterTransform().Position();
}

bool BaseEnemyAgroState::IsPlayerAhead() const
{
    constexpr float LeastLead = 0.9f;
    // The product is positive only when the player is on the side faced. Facing -1, an offset of
    // -2 gives 2 and passes, while an offset of 0.5 gives -0.5 and fails.
    return OffsetToPlayer().x * _enemy->GetTransform().Forward().x > LeastLead;
}

BaseEnemyPatrolState::BaseEnemyPatrolState(BaseEnemy& enemy, std::vector<Ref<Transform>> points, float rotationSpeed)
    : _enemy(enemy), _patrolQueue(std::move(points)), _movementBehaviour(enemy.GetTransform()),
      _rotationSpeed(rotationSpeed)
{
    NextPoint();
}

void BaseEnemyPatrolState::Exit()
{
    _enemy->GetAnimator().SetFloat(AnimationParametersNames::MovementVelocity, 0);
}

void BaseEnemyPatrolState::Move()
{
    constexpr float DampTime = 0.1f;
    constexpr float ArrivalDistance = 0.1f;

    Transform& transform = _enemy->GetTransform();
    const Vector3 start = transform.Position();
    Vector3 target = _targetPoint->Position();
    target.y = start.y;

    // It slows over the last unit, and only turns while the target is beside or behind it.
    const float pace = Clamp01(glm::dot(target - start, transform.Forward()));
    _movementBehaviour.MoveToPoint(target, pace * Speed() * Time::Delta());
    TransformExtensions::LookTargetSmooth(transform, target, _rotationSpeed * Time::Delta());
    _enemy->GetAnimator().SetFloat(AnimationParametersNames::MovementVelocity, pace, DampTime, Time::Delta());

    // Pace shrinks with the distance, so the enemy would creep towards the point ever more slowly;
    // within 0.1 counts as there.
    if (glm::distance(start, target) < ArrivalDistance)
        NextPoint();
}

void BaseEnemyPatrolState::NextPoint()
{
    _targetPoint = _patrolQueue.at(0);
    // Points A, B, C give A as the target and leave B, C, A, so the cycle repeats without an
    // index.
    std::ranges::rotate(_patrolQueue, _patrolQueue.begin() + 1);
}

} // namespace Game::AI
