#pragma once

#include "Game/Levels/LevelManager.h"
#include "Game/StateMachine/StateMachine.h"
#include "Game/Units/Enemies/PlayerDetector.h"

namespace Implementations
{

/// Once it has seen the hero, it thrusts its spikes from a ready point to an end point and back for as long as the
/// level runs.
class MoveableSpikeWall : public Component
{
public:
    static void Describe(Type<MoveableSpikeWall>& type);
    void Construct(Game::Levels::LevelManager& levelManager) { _levelManager = levelManager; }

    PlayerDetector& Detector() const { return *_playerDetector; }
    Transform& SpikesTransform() const { return *_spikesTransform; }
    Vector3 EndPoint() const { return _endPoint->Position(); }
    IState* IdleState() const { return _idleState.get(); }
    IState* AgroState() const { return _agroState.get(); }
    IState* AttackState() const { return _attackState.get(); }

    void TriggerMovement() const { OnMoved.Invoke(); }

    /// As each thrust begins.
    ActionList<> OnMoved;

private:
    void Awake() override { InitializeStateMachine(); }
    void Update() override { _stateMachine.CurrentState()->Update(); }
    void FixedUpdate() override { _stateMachine.CurrentState()->FixedUpdate(); }
    void InitializeStateMachine();

    Ref<PlayerDetector> _playerDetector;
    Ref<Transform> _spikesTransform;
    // For each of the two points: the speed toward it, and the seconds spent there.
    Ref<Transform> _agroPoint;
    float _agroMovementSpeed = 0;
    float _agroTime = 0;
    Ref<Transform> _endPoint;
    float _attackMovementSpeed = 0;
    float _attackTime = 0;

    std::unique_ptr<IState> _idleState;
    std::unique_ptr<IState> _agroState;
    std::unique_ptr<IState> _attackState;
    StateMachine _stateMachine;
    Ref<Game::Levels::LevelManager> _levelManager;
};

} // namespace Implementations
