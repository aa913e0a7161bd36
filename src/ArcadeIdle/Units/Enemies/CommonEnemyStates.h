#pragma once

#include "ArcadeIdle/Combat/AttackBehaviours.h"
#include "ArcadeIdle/Navigation/NavMeshMovement.h"
#include "ArcadeIdle/Units/Enemies/CommonEnemyBehaviour.h"

namespace Implementations::Arcade::AI
{

/// Walks home, which is where the enemy stood when the state was made, and waits there.
class CommonEnemyIdleState final : public BaseState
{
public:
    CommonEnemyIdleState(CommonEnemyBehaviour& enemy, NavMeshMovement movement, float returningSpeed);

    void Enter() override { _enemy.searchTarget = false; }
    void Update() override;
    void Exit() override;

private:
    CommonEnemyBehaviour& _enemy;
    NavMeshMovement _movement;
    Vector3 _startPosition;
    Quaternion _startRotation;
    float _returningSpeed;
};

/// Follows the target to the end of the leash, glares at it for a moment there, and gives up.
class CommonEnemyChasingState final : public BaseState
{
public:
    CommonEnemyChasingState(CommonEnemyBehaviour& enemy, NavMeshMovement movement, float chasingSpeed,
                            float chasingRadius, float attackRadius);

    void Update() override;
    void Exit() override;

private:
    CommonEnemyBehaviour& _enemy;
    NavMeshMovement _movement;
    Vector3 _startPoint;
    float _chasingSpeed;
    float _chasingRadius;
    float _attackRadius;
    StopWatch _awaitWatch{0, true};
};

/// Swings at a steady rate, and rests after each swing. Unless it ignores stuns, a change of health breaks its swing.
class CommonEnemyAttackState final : public BaseState
{
public:
    CommonEnemyAttackState(CommonEnemyBehaviour& enemy, float attackRate, float attackRadius, bool ignoreStun);

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void Stun();

    CommonEnemyBehaviour& _enemy;
    float _attackRate;
    float _attackRadius;
    bool _ignoreStun;
    float _errorDistance = 0.15f;
    StopWatch _attackWatch{0, true};
    StopWatch _attackDelay{0, true};
    AnimationBasedAttackBehaviour _attackBehaviour;
};

} // namespace Implementations::Arcade::AI
