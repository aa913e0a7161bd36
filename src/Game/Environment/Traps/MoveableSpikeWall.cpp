/*
 * Drives a spike wall through three states stepped in FixedUpdate. Idle waits until the detector
 * sees the player; after that the wall alternates between the ready state and the attack, each of
 * which moves the spikes to its point, waits there and then hands over. None of the states leads
 * back to idle, and the end of the level holds the wall in the ready state.
 */
#include "Game/Environment/Traps/MoveableSpikeWall.h"

#include "Game/Tools/Timers.h"

namespace Implementations::AI
{

namespace
{

class MoveableSpikeWallIdleState : public BaseState
{
public:
    explicit MoveableSpikeWallIdleState(MoveableSpikeWall& spikeWall) : _spikeWall(spikeWall) {}

    void FixedUpdate() override
    {
        if (_spikeWall->Detector().IsSeePlayer())
            GetStateMachine().ChangeState(_spikeWall->AgroState());
    }

private:
    Ref<MoveableSpikeWall> _spikeWall;
};

/// Brings the spikes to a point and keeps them there for a time.
class SpikeStrokeState : public BaseState
{
public:
    SpikeStrokeState(MoveableSpikeWall& spikeWall, Vector3 targetPosition, float movementSpeed, float timeToAttack)
        : _spikeWall(spikeWall), _targetPosition(targetPosition), _movementSpeed(movementSpeed),
          _timeToAttack(timeToAttack)
    {
    }

    // The state objects are reused for every thrust, so the time waited on the last visit has to
    // be cleared.
    void Enter() override { _watch.Reset(); }

    void FixedUpdate() override
    {
        Transform& spikes = _spikeWall->SpikesTransform();
        // At speed 5 and a step of 0.02 seconds the spikes advance 0.1, so a path of 1 takes about
        // ten steps.
        const Vector3 position = MoveTowards(spikes.Position(), _targetPosition, _movementSpeed * Time::Delta());
        spikes.SetPosition(position);
        // The exact comparison relies on MoveTowards returning the target itself on arrival. Until
        // then the watch stands still, so travel time is not part of the wait.
        if (position != _targetPosition)
            return;
        _watch.Tick(Time::Delta());
        if (_watch.Check(_timeToAttack))
            HandleWaitOver();
    }

protected:
    /// Called in every step until the state is left.
    virtual void HandleWaitOver() = 0;

    Ref<MoveableSpikeWall> _spikeWall;

private:
    StopWatch _watch{0, true};
    Vector3 _targetPosition;
    float _movementSpeed;
    float _timeToAttack;
};

class MoveableSpikeWallAgroState : public SpikeStrokeState
{
public:
    MoveableSpikeWallAgroState(MoveableSpikeWall& spikeWall, Game::Levels::LevelManager& levelManager,
                               Vector3 targetPosition, float movementSpeed, float timeToAttack)
        : SpikeStrokeState(spikeWall, targetPosition, movementSpeed, timeToAttack), _levelManager(levelManager)
    {
    }

private:
    void HandleWaitOver() override
    {
        // While the level is not running the state is kept and this is asked again at each step,
        // so a thrust can follow as soon as the level starts.
        if (_levelManager->LevelStarted() && !_levelManager->LevelFinished())
            GetStateMachine().ChangeState(_spikeWall->AttackState());
    }

    Ref<Game::Levels::LevelManager> _levelManager;
};

class MoveableSpikeWallAttackState : public SpikeStrokeState
{
public:
    using SpikeStrokeState::SpikeStrokeState;

    void Enter() override
    {
        _spikeWall->TriggerMovement();
        // Without the base call the watch would keep its time from the previous thrust and cut the
        // stay short.
        SpikeStrokeState::Enter();
    }

private:
    void HandleWaitOver() override { GetStateMachine().ChangeState(_spikeWall->AgroState()); }
};

} // namespace

} // namespace Implementations::AI

namespace Implementations
{

void MoveableSpikeWall::Describe(Type<MoveableSpikeWall>& type)
{
    type.Field("OnMoved", &MoveableSpikeWall::OnMoved)
        .Field("_playerDetector", &MoveableSpikeWall::_playerDetector, Required)
        .Field("_spikesTransform", &MoveableSpikeWall::_spikesTransform, Required)
        .Field("_agroPoint", &MoveableSpikeWall::_agroPoint, Required)
        .Field("_agroMovementSpeed", &MoveableSpikeWall::_agroMovementSpeed, Required)
        .Field("_agroTime", &MoveableSpikeWall::_agroTime)
        .Field("_endPoint", &MoveableSpikeWall::_endPoint, Required)
        .Field("_attackMovementSpeed", &MoveableSpikeWall::_attackMovementSpeed, Required)
        .Field("_attackTime", &MoveableSpikeWall::_attackTime)
        .Action("TriggerMovement", &MoveableSpikeWall::TriggerMovement);
}

void MoveableSpikeWall::InitializeStateMachine()
{
    _idleState = std::make_unique<AI::MoveableSpikeWallIdleState>(*this);
    // The points are read once, here and below, so moving them later does not change the path.
    // Construct must have run before, as the level manager is dereferenced.
    _agroState = std::make_unique<AI::MoveableSpikeWallAgroState>(*this, *_levelManager, _agroPoint->Position(),
                                                                  _agroMovementSpeed, _agroTime);
    _attackState =
        std::make_unique<AI::MoveableSpikeWallAttackState>(*this, EndPoint(), _attackMovementSpeed, _attackTime);
    _stateMachine.ChangeState(IdleState());
}

} // namespace Implementations
