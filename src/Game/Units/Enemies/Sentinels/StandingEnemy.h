#pragma once

#include "Game/Units/Enemies/EnemyStates.h"

namespace Game
{

/// A kind that idles until it first sees the hero, and from then on goes between aggression and attack.
class StandingEnemy : public BaseEnemy
{
public:
    IState* IdleState() const { return _idleState.get(); }
    IState* AgroState() const { return _agroState.get(); }
    IState* AttackState() const { return _attackState.get(); }

protected:
    std::unique_ptr<IState> _idleState;
    std::unique_ptr<IState> _agroState;
    std::unique_ptr<IState> _attackState;
};

namespace AI
{

class StandingEnemyIdleState final : public EnemyBaseIdleState
{
public:
    explicit StandingEnemyIdleState(StandingEnemy& enemy) : EnemyBaseIdleState(enemy) {}

    void Update() override
    {
        if (_enemy->GetPlayerDetector().IsSeePlayer())
            GetStateMachine().ChangeState(static_cast<StandingEnemy&>(*_enemy).AgroState());
    }
};

using ThrowerEnemyIdleState = StandingEnemyIdleState;
using BoomerangThrowerIdleState = StandingEnemyIdleState;
using RollingEnemyIdleState = StandingEnemyIdleState;

} // namespace AI

} // namespace Game
