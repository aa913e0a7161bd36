/*
 * Runs one Orvash through his states: he appears at a station, then charges, throws and leaps to
 * the next station in a loop. Timers end the appearance and the pause after a throw, while
 * animator events end the charge, release the throw and start the leap. OrvashState subscribes on
 * entry and unsubscribes on exit, so only the current state hears the animator. The stations
 * belong to the controller, and the boss merely passes its answers on.
 */
#include "Game/Units/Bosses/Orvash/OrvashBehaviour.h"

#include "Game/Extensions/TransformExtensions.h"
#include "Game/Loading/LevelsLoadingManager.h"
#include "Game/Tools/Timers.h"
#include "Game/Units/Bosses/Orvash/OrvashController.h"

namespace Implementations::AI
{

/// A state that listens to the animator while it is current.
class OrvashState : public BaseState
{
public:
    OrvashState(OrvashBehaviour& boss, AnimatorEventsListener& events) : _boss(boss), _events(events) {}

    // An overriding Enter calls this first. The state objects are reused in each round, so the
    // watch would otherwise keep the time of the last one.
    void Enter() override
    {
        _watch.Reset();
        _events->OnEventReceived.Subscribe(this, &OrvashState::HandleAnimatorEvent);
    }

    void Exit() override { _events->OnEventReceived.Unsubscribe(this); }

protected:
    virtual void HandleAnimatorEvent(const std::string& /*message*/) {}

    Ref<OrvashBehaviour> _boss;
    // Time since entry, except in the attack, where it starts with the throw.
    StopWatch _watch{0, true};

private:
    Ref<AnimatorEventsListener> _events;
};

class OrvashTeleportState final : public OrvashState
{
public:
    using OrvashState::OrvashState;

    void Enter() override
    {
        OrvashState::Enter();
        // The controller moves on to a new station before it activates a copy, so this is where he
        // comes in.
        _boss->GetTransform().SetPosition(_boss->TargetPoint().Position());
    }

    void Update() override
    {
        _watch.Tick(Time::Delta());
        if (_watch.Check(_boss->_teleportingExitTime))
            GetStateMachine().ChangeState(_boss->PreparingState());
    }
};

/// Ends at the event "Ready", however full the bar.
class OrvashPreparingState final : public OrvashState
{
public:
    using OrvashState::OrvashState;

    void Enter() override
    {
        OrvashState::Enter();
        _boss->GetAnimator().SetTrigger("Prepare");
        _boss->TriggerPreparingStart();
        // Sent after the start event, which shows the bar but leaves the last charge's fill in it.
        _boss->SetAttackProgress(0);
    }

    void Update() override
    {
        _watch.Tick(Time::Delta());
        // The timer only paints the bar: with a preparing time of 4, it stands at 0.75 after 3
        // seconds.
        _boss->SetAttackProgress(InverseLerp(0, _boss->_preparingTime, _watch.Time));
        // He turns to the way the station faces, not towards the hero.
        TransformExtensions::LookInDirectionSmooth(_boss->GetTransform(), _boss->TargetPoint().Forward(),
                                                   _boss->_preparingRotationSpeed * Time::Delta());
    }

    void Exit() override
    {
        _boss->TriggerPreparingFinish();
        OrvashState::Exit();
    }

private:
    void HandleAnimatorEvent(const std::string& message) override
    {
        if (message != "Ready")
            return;
        // Fills whatever the timer left open: if "Ready" comes after 3 of 4 seconds, the bar goes
        // from 0.75 straight to 1.
        _boss->SetAttackProgress(1);
        GetStateMachine().ChangeState(_boss->AttackState());
    }
};

/// Takes aim on entry, and throws at the event "Attack".
class OrvashAttackState final : public OrvashState
{
public:
    using OrvashState::OrvashState;

    void Enter() override
    {
        OrvashState::Enter();
        _attacked = false;
        // The aim is frozen here, so a hero who moves during the wind-up is thrown at where he
        // was.
        _launchDirection = _boss->PlayerPosition() - _boss->CenterTransform().Position();
        _boss->GetAnimator().SetTrigger("Attack");
    }

    void Update() override
    {
        // The watch stands still until the throw. With an exit time of 1 and the event half a
        // second after entry, he leaps after about 1.5 seconds.
        if (!_attacked)
            return;
        _watch.Tick(Time::Delta());
        if (_watch.Check(_boss->_attackExitTime))
            GetStateMachine().ChangeState(_boss->JumpState());
    }

private:
    void HandleAnimatorEvent(const std::string& message) override
    {
        if (message != "Attack")
            return;
        _attacked = true;
        // The animation can reach its event after he has died, and then nothing is thrown.
        if (!_boss->IsDead())
            Throw();
    }

    // Waits for the asset, so the projectile may leave some time after the event. The direction is
    // read after that wait.
    Task<> Throw()
    {
        const Ref<OrvashProjectileBehaviour> projectile =
            co_await _boss->_assetsManager->GetAsset(_boss->_projectilePrefab);
        Transform& transform = projectile->GetTransform();
        // Zeroed while it still has its parent, which puts it at the parent's origin. Only then is
        // it detached, so that it no longer follows him, and its depth dropped: (3, 2, 0.4)
        // becomes (3, 2, 0).
        transform.SetLocalPosition({});
        transform.SetParent(nullptr);
        transform.SetPosition(Vector3(Vector2(transform.Position()), 0));
        // The pool hands it out under the boss with whatever scale it last had.
        transform.SetLocalScale({1, 1, 1});
        projectile->Launch(_launchDirection);
    }

    Vector3 _launchDirection;
    bool _attacked = false;
};

/// Crouches until the event "Jump", and then flies straight to the next station.
class OrvashJumpState final : public OrvashState
{
public:
    using OrvashState::OrvashState;

    void Enter() override
    {
        constexpr float LevelRise = 0.5f;

        OrvashState::Enter();
        // Has to come before TargetPoint is read, or he would leap at the station he already has.
        _boss->NextPoint();
        _targetPoint = _boss->TargetPoint().Position();
        const Vector3 leap = _targetPoint - _boss->GetTransform().Position();
        _distance = glm::length(leap);
        _isLanding = false;
        _canJump = false;
        // Picks the leap by its rise: 0.3 gives 0 for level, 2 gives 1 for up, and -2 gives 2 for
        // down.
        _boss->GetAnimator().SetFloat("JumpNum", std::abs(leap.y) <= LevelRise ? 0 : leap.y > 0 ? 1 : 2);
        _boss->GetAnimator().SetTrigger("JumpStart");
    }

    void Update() override
    {
        constexpr float ArrivalDistance = 0.01f;
        if (!_canJump)
            return;

        Transform& transform = _boss->GetTransform();
        // Taken before the step, so the frame that brings him to the station still sees the old
        // distance, and the state changes in the next.
        const float left = glm::distance(transform.Position(), _targetPoint);
        // The share of the leap behind him: with 4 of 10 units left it is 0.6.
        const float progress = InverseLerp(_distance, 0, left);
        // The curve has to be above 0 at progress 0, or the first step has no length and he never
        // sets out.
        const float step = _boss->_jumpSpeed * _boss->_jumpSpeedCurve.Evaluate(progress) * Time::Delta();
        transform.SetPosition(MoveTowards(transform.Position(), _targetPoint, step));
        // The flag is touched only past the halfway mark, and the exchange lets the trigger fire
        // once per leap.
        if (progress > 0.5f && !std::exchange(_isLanding, true))
            _boss->GetAnimator().SetTrigger("JumpFinish");
        if (left < ArrivalDistance)
            GetStateMachine().ChangeState(_boss->PreparingState());
    }

private:
    // Latched, so that later events in the same leap cannot stop him in the air.
    void HandleAnimatorEvent(const std::string& message) override { _canJump = _canJump || message == "Jump"; }

    Vector3 _targetPoint;
    float _distance = 0;
    bool _isLanding = false;
    bool _canJump = false;
};

} // namespace Implementations::AI

namespace Implementations
{

void OrvashBehaviour::Describe(Type<OrvashBehaviour>& type)
{
    type.Base<ChargingBoss>()
        .Field("_eventsListener", &OrvashBehaviour::_eventsListener, Required)
        .Field("_teleportingExitTime", &OrvashBehaviour::_teleportingExitTime)
        .Field("_preparingTime", &OrvashBehaviour::_preparingTime)
        .Field("_preparingRotationSpeed", &OrvashBehaviour::_preparingRotationSpeed)
        .Field("_projectilePrefab", &OrvashBehaviour::_projectilePrefab, Required)
        .Field("_attackExitTime", &OrvashBehaviour::_attackExitTime)
        .Field("_jumpSpeedCurve", &OrvashBehaviour::_jumpSpeedCurve, Required)
        .Field("_jumpSpeed", &OrvashBehaviour::_jumpSpeed);
}

void OrvashBehaviour::Construct(::Game::Levels::LevelManager& levelManager,
                                ::Game::Loading::LevelsLoadingManager& levelLoader)
{
    // The projectiles are revoked whether the level is won, lost or unloaded.
    levelManager.OnLevelFinished.Subscribe(this, &OrvashBehaviour::RevokeProjectiles);
    levelLoader.OnUnload.Subscribe(this, &OrvashBehaviour::RevokeProjectiles);
}

void OrvashBehaviour::Initialize(OrvashController& controller)
{
    _controller = controller;
}

const Transform& OrvashBehaviour::TargetPoint() const
{
    return _controller->TargetPoint();
}

// The station is shared through the controller, so moving on changes the target for each copy that
// asks.
void OrvashBehaviour::NextPoint() const
{
    _controller->NextPoint();
}

void OrvashBehaviour::InitializeStateMachine()
{
    _teleportingState = std::make_unique<AI::OrvashTeleportState>(*this, *_eventsListener);
    _preparingState = std::make_unique<AI::OrvashPreparingState>(*this, *_eventsListener);
    _attackState = std::make_unique<AI::OrvashAttackState>(*this, *_eventsListener);
    _jumpState = std::make_unique<AI::OrvashJumpState>(*this, *_eventsListener);
    _stateMachine.ChangeState(TeleportingState());
}

void OrvashBehaviour::HandleDeath()
{
    BaseEnemy::HandleDeath();
    // Not awaited: the death is handled at once, and he vanishes a second later.
    DisableDelayed(1);
}

Task<> OrvashBehaviour::DisableDelayed(float seconds)
{
    co_await DelaySeconds(seconds);
    // Raised first, so listeners still find the object active.
    OnDisabled.Invoke();
    GetGameObject().SetActive(false);
}

} // namespace Implementations
