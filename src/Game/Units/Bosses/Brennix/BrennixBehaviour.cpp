/*
 * Sets up the boss's states and handles its death and the level's end. The states decide the flow:
 * they read the boss's settings and use SeesPlayerBelow and the state getters to choose where to
 * go next. On death the owl is separated and its ragdoll set off before the base class takes over.
 */
#include "Game/Units/Bosses/Brennix/BrennixBehaviour.h"

#include "Game/Levels/LevelManager.h"
#include "Game/Units/Bosses/Brennix/BrennixStates.h"
#include "Game/Units/Health/HumanoidRagdoll.h"

namespace Implementations
{

void BrennixBehaviour::Describe(Type<BrennixBehaviour>& type)
{
    type.Base<BaseEnemy>()
        .Field("_owl", &BrennixBehaviour::_owl, Required)
        .Field("_owlRagdoll", &BrennixBehaviour::_owlRagdoll, Required)
        .Field("_patrolPoints", &BrennixBehaviour::_patrolPoints, Required)
        .Field("_rotationSpeed", &BrennixBehaviour::_rotationSpeed)
        .Field("_chasingSpeed", &BrennixBehaviour::_chasingSpeed)
        .Field("_bombPrefab", &BrennixBehaviour::_bombPrefab, Required)
        .Field("_animatorEventsListener", &BrennixBehaviour::_animatorEventsListener, Required)
        .Field("_preparingTime", &BrennixBehaviour::_preparingTime)
        .Field("_exitDelay", &BrennixBehaviour::_exitDelay);
}

void BrennixBehaviour::Construct(Assets::AssetsManager& assetsManager, ::Game::Levels::LevelManager& levelManager)
{
    _assetsManager = &assetsManager;
    levelManager.OnLevelFinished.Subscribe(this, &BrennixBehaviour::HandleLevelFinishing);
}

bool BrennixBehaviour::SeesPlayerBelow() const
{
    // Equal height still counts as below.
    return GetTransform().Position().y >= _playerDetector->GetPlayerTransform().Position().y &&
           _playerDetector->IsSeePlayer();
}

void BrennixBehaviour::InitializeStateMachine()
{
    // The getters return null until these are made, so the first state change comes last.
    _idleState = std::make_unique<AI::BrennixIdleState>(*this, _patrolPoints, _rotationSpeed);
    _chasingState = std::make_unique<AI::BrennixChasingState>(*this);
    _attackState = std::make_unique<AI::BrennixAttackState>(*this);
    _stateMachine.ChangeState(IdleState());
}

void BrennixBehaviour::HandleDeath()
{
    _owl->SetParent(nullptr);
    // The push points away from the last attack and downwards: a direction of (1, 0, 0) becomes
    // (1, -1, 0).
    _owlRagdoll->Kill(_health->LastAttack().DirectionTo(GetTransform().Position()) - Axis3::Up);
    BaseEnemy::HandleDeath();
}

Task<> BrennixBehaviour::HandleLevelFinishing()
{
    co_await NextFrame();
    _assetsManager->RevokeAsset(_bombPrefab);
}

} // namespace Implementations
