#pragma once

#include "Game/Tools/Animation/AnimatorEventsListener.h"
#include "Game/Units/Bosses/ChargingBoss.h"
#include "Game/Units/Bosses/Snake/SnakeMovementController.h"
#include "Game/Units/Bosses/Snake/SnakeProjectileBehaviour.h"

namespace Implementations
{

namespace AI
{
class SnakeAttackState;
}

/// A boss that slides round a loop and attacks from spots on it. A wound enrages it: it is immortal and faster until
/// its next attack.
class SnakeBehaviour final : public ::Game::ChargingBoss
{
public:
    static void Describe(Type<SnakeBehaviour>& type);

    IState* MovementState() const { return _movementState.get(); }
    IState* AttackState() const { return _attackState.get(); }
    const Transform& TargetSpot() const { return *_spotsPoints[_targetSpot]; }
    bool RageRequired() const { return _rageRequired; }
    float SpeedMultiplier() const { return _rageEnabled ? 1 + _rageBoost : 1; }

    void NextSpot() { _targetSpot = (_targetSpot + 1) % _spotsPoints.size(); }
    void TriggerRage();
    void DisableRage();

    bool isMoving = false;

    Event<> OnRageEnabled;
    Event<> OnRageDisabled;

private:
    friend AI::SnakeAttackState;

    void OnDisable() override;
    void InitializeStateMachine() override;
    void HandleTakingDamage(int val) override;
    void HandleDeath() override;

    Ref<SnakeMovementController> _movementController;
    Ref<AnimatorEventsListener> _eventsListener;
    std::vector<Ref<Transform>> _spotsPoints;
    float _movementSpeed = 0;
    float _minRageDistance = 0; // a spot nearer than this is passed by when a rage begins
    float _rageBoost = 0;
    Assets::AddressableInstantiateContract<SnakeProjectileBehaviour> _projectilePrefab;
    Ref<Transform> _explousionPoint;
    float _preparingTime = 0;         // seconds from the event "Prepared" to the strike
    float _attackExitTime = 0;        // seconds from the launch to the rest pose
    float _preparingProgressTime = 0; // seconds in which the bar fills

    std::unique_ptr<IState> _movementState;
    std::unique_ptr<IState> _attackState;
    std::vector<float> _pointsPosition; // each spot's distance along the loop
    size_t _targetSpot = 0;
    bool _rageEnabled = false;
    bool _rageRequired = false;
};

} // namespace Implementations
