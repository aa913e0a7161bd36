#pragma once

#include "Game/MovementBehaviours/MovementBehaviours.h"
#include "Game/Tools/Timers.h"
#include "Game/Units/Enemies/BaseEnemy.h"

// What the kinds of enemy have in common. Each derives its own states from these, and adds the transitions.
namespace Game::AI
{

class EnemyBaseIdleState : public BaseState
{
public:
    explicit EnemyBaseIdleState(BaseEnemy& enemy) : _enemy(enemy) {}

    void Enter() override;
    void Exit() override;

protected:
    Ref<BaseEnemy> _enemy;
};

class BaseEnemyAgroState : public BaseState
{
public:
    explicit BaseEnemyAgroState(BaseEnemy& enemy) : _enemy(enemy) {}

    void Enter() override;
    void Exit() override;

protected:
    /// Whether the enemy's aggressive duration has run out; if so, the next one begins.
    bool TakeElapsedDuration();
    /// From the enemy's centre to the hero's.
    Vector3 OffsetToPlayer() const;
    /// Along x, and far enough out for an attack to have room.
    bool IsPlayerAhead() const;

    Ref<BaseEnemy> _enemy;
    /// Restarted on entry, and ticked by the derived state.
    StopWatch _watch{0, true};
};

/// Walks a cycle of points at the enemy's own height, and keeps its place in the cycle while it is not current.
class BaseEnemyPatrolState : public BaseState
{
public:
    /// There must be at least one point.
    BaseEnemyPatrolState(BaseEnemy& enemy, std::vector<Ref<Transform>> points, float rotationSpeed);

    void FixedUpdate() override { Move(); }
    void Exit() override;

protected:
    virtual void Move();
    virtual float Speed() const { return _enemy->Speed(); }
    void NextPoint();

    Ref<BaseEnemy> _enemy;
    std::vector<Ref<Transform>> _patrolQueue;
    Ref<Transform> _targetPoint;
    TransformMovement _movementBehaviour;
    float _rotationSpeed;
};

} // namespace Game::AI
