/*
 * Builds an enemy whose machine has a single state, a patrol that takes all its behaviour from the
 * base state, so there is nothing to switch to. Death runs the base handling and then switches the
 * shield off.
 */
#include "Game/Units/Enemies/Sentinels/GuardEnemyBehaviour.h"

#include "Game/Units/Enemies/EnemyStates.h"

namespace Game::AI
{

class GuardEnemyPatrolState final : public BaseEnemyPatrolState
{
public:
    using BaseEnemyPatrolState::BaseEnemyPatrolState;
};

} // namespace Game::AI

namespace Game
{

void GuardEnemyBehaviour::Describe(Type<GuardEnemyBehaviour>& type)
{
    type.Base<BaseEnemy>()
        .Field("_patrolPoints", &GuardEnemyBehaviour::_patrolPoints, Required)
        .Field("_rotationSpeed", &GuardEnemyBehaviour::_rotationSpeed)
        .Field("_shield", &GuardEnemyBehaviour::_shield, Required);
}

void GuardEnemyBehaviour::InitializeStateMachine()
{
    _patrolState = std::make_unique<AI::GuardEnemyPatrolState>(*this, _patrolPoints, _rotationSpeed);
    // The machine gets a plain pointer, and the behaviour keeps ownership.
    _stateMachine.ChangeState(PatrolState());
}

void GuardEnemyBehaviour::HandleDeath()
{
    BaseEnemy::HandleDeath();
    _shield->ToggleActivation(false);
}

} // namespace Game
