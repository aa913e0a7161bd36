/*
 * Sets up the snake's two states and keeps the switch for its rage. A wound only records that a
 * rage is due; the movement state asks for it at its next fixed step, and the attack state ends it
 * on entry. A wound taken during an attack therefore shows its effect when the snake slides again.
 */
#include "Game/Units/Bosses/Snake/SnakeBehaviour.h"

#include "Game/Units/Bosses/Snake/SnakeStates.h"

namespace Implementations
{

void SnakeBehaviour::Describe(Type<SnakeBehaviour>& type)
{
    type.Base<ChargingBoss>()
        .Field("_movementController", &SnakeBehaviour::_movementController, Required)
        .Field("_eventsListener", &SnakeBehaviour::_eventsListener, Required)
        .Field("_spotsPoints", &SnakeBehaviour::_spotsPoints, Required)
        .Field("_movementSpeed", &SnakeBehaviour::_movementSpeed)
        .Field("_minRageDistance", &SnakeBehaviour::_minRageDistance)
        .Field("_rageBoost", &SnakeBehaviour::_rageBoost)
        .Field("_projectilePrefab", &SnakeBehaviour::_projectilePrefab, Required)
        .Field("_explousionPoint", &SnakeBehaviour::_explousionPoint, Required)
        .Field("_preparingTime", &SnakeBehaviour::_preparingTime)
        .Field("_attackExitTime", &SnakeBehaviour::_attackExitTime)
        .Field("_preparingProgressTime", &SnakeBehaviour::_preparingProgressTime);
}

void SnakeBehaviour::TriggerRage()
{
    if (_rageEnabled)
        return;
    // The distance runs forward from the leading end. With a minimum of 5, a spot 3 ahead is
    // skipped, while one 3 behind is a loop less 3 away and stays the target.
    if (_movementController->GetDistanceToPoint(_pointsPosition[_targetSpot]) < _minRageDistance)
        NextSpot();
    ToggleImmortal(true);
    _rageEnabled = true;
    _rageRequired = false;
    OnRageEnabled.Invoke();
}

void SnakeBehaviour::DisableRage()
{
    // The attack state calls this at every entry, so listeners hear of an end only if a rage was
    // on.
    if (!std::exchange(_rageEnabled, false))
        return;
    ToggleImmortal(false);
    OnRageDisabled.Invoke();
}

void SnakeBehaviour::OnDisable()
{
    BaseEnemy::OnDisable();
    _assetsManager->RevokeAsset(_projectilePrefab);
}

void SnakeBehaviour::InitializeStateMachine()
{
    // Fills the list in the order of _spotsPoints, because _targetSpot indexes both. The places
    // are measured once, so a spot moved later keeps its old distance here.
    for (const Ref<Transform>& spot : _spotsPoints)
        _pointsPosition.push_back(_movementController->GetPointPosition(spot->Position()));
    // The speed is copied into the state; a later change to the field does not reach it.
    _movementState = std::make_unique<AI::SnakeMovementState>(*this, *_movementController, _movementSpeed);
    _attackState = std::make_unique<AI::SnakeAttackState>(*this);
    _stateMachine.ChangeState(MovementState());
}

void SnakeBehaviour::HandleTakingDamage(int val)
{
    BaseEnemy::HandleTakingDamage(val);
    // Filling the health at set-up counts too, so the fight opens with a rage.
    _rageRequired = true;
}

void SnakeBehaviour::HandleDeath()
{
    FinishDying();
}

} // namespace Implementations
