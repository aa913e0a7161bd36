#pragma once

#include "Game/Units/Enemies/BaseEnemy.h"

namespace Game
{

/// Walks its points until it sees the hero, turns to the hero's side, and strikes when the hero is near.
class PatrolEnemyBehaviour final : public BaseEnemy
{
public:
    static void Describe(Type<PatrolEnemyBehaviour>& type);

    IState* PatrolState() const { return _patrolState.get(); }
    IState* AgroState() const { return _agroState.get(); }
    IState* AttackState() const { return _attackState.get(); }

private:
    void InitializeStateMachine() override;

    std::unique_ptr<IState> _patrolState;
    std::unique_ptr<IState> _agroState;
    std::unique_ptr<IState> _attackState;
    std::vector<Ref<Transform>> _patrolPoints;
    float _rotationSpeed = 0;
    float _agroRtoationSpeed = 0;
    float _attackRange = 0;
    float _attackTime = 0;  // seconds
    float _attackDelay = 0; // seconds into the attack at which the dealers are armed
};

} // namespace Game
