/*
 * Turns the stick and taps into running, dashing and fighting. Running lasts until a tap with a
 * target present, which leads to combat if the target is in reach and to a dash otherwise. A dash
 * ends in combat on arrival, or in running if the target is lost or time runs out. Combat returns
 * to running when the target is gone, out of reach, or the stick is dragged. The states share the
 * player's target and its requireAttack flag.
 */
#include "ArcadeIdle/Units/Player/PlayerStates.h"

#include "ArcadeIdle/Units/UnitParameters.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Extensions/Vector3Extension.h"
#include "Game/InputService/InputManager.h"
#include "Game/Tools/Animation/AnimatorTools.h"

namespace Implementations::Arcade
{

namespace
{

constexpr float StickDeadZone = 0.05f;
constexpr float WalkingSpeed = 0.5f;
constexpr float LongestDashSeconds = 1;
constexpr float DragOutLength = 0.25f;
constexpr float DragOutSeconds = 0.05f;

/// Up on the stick leads away from the camera.
Vector3 OnTheGround(Vector2 axis)
{
    const Camera* camera = Camera::Main();
    // Without a main camera, the world's forward axis takes its place.
    const Vector3 forward = camera != nullptr ? camera->GetTransform().Forward() : Axis3::Forward;
    // The camera's tilt is removed before the turn, so the result stays level and keeps the length
    // of the stick's push.
    return LookRotation(Vector3Extension::ExcludeY(forward)) * Vector3(axis.x, 0, axis.y);
}

} // namespace

PlayerMovementState::PlayerMovementState(PlayerBehaviour& player, InputManager& input, BoostsManager& boostsManager,
                                         NavMeshMovement movement, float movementSpeed, float minMovementSpeed,
                                         float attackRadius)
    : _player(player), _input(input), _boostsManager(boostsManager), _movement(std::move(movement)),
      _movementSpeed(movementSpeed), _minMovementSpeed(minMovementSpeed), _attackRadius(attackRadius)
{
}

void PlayerMovementState::Update()
{
    const float push = glm::length(_input.Axis());
    const Vector3 direction = OnTheGround(_input.Axis());
    // The direction is as long as the push, so a half push straight ahead gives 0.5 here and, with
    // the push factor below, a quarter of the speed. With a minimum of 0.3, a full push backwards
    // gives -1, raised to 0.3. std::clamp needs a minimum no greater than 1, which
    // PlayerBehaviour::Describe checks.
    const float facing = std::clamp(glm::dot(direction, _player.GetTransform().Forward()), _minMovementSpeed, 1.0f);
    const float speed = _boostsManager->Multiplier<MovementMultiplierStat>() * _movementSpeed * facing * push;

    // Keeps the previous frame's answer, since lifting the finger after a run also counts as a
    // touch-up and must not be taken for a tap.
    const bool wasMoving = std::exchange(_isMoving, push > StickDeadZone);
    if (_isMoving)
    {
        _movement.MoveInDirection(direction, speed * Time::Delta());
        _player.TurnAlong(direction);
    }
    if (_player.TargetExtist() && _input.GetTouchUp() && !wasMoving)
        Engage(*_player.Target());
    _player.BlendGaitToward(AnimatorTools::GetAnimatorMovementParam(WalkingSpeed, _movementSpeed, speed));
}

void PlayerMovementState::Exit()
{
    _player.GetAnimator().SetFloat(UnitParameters::MovementVelocity, 0);
}

void PlayerMovementState::Engage(const ICombatTarget& target)
{
    // In reach, the flag carries this tap over to the combat state, which swings in its Update.
    // Otherwise it stays false, as the dash deals its own hit on arrival.
    _player.requireAttack = target.IsInReach(_player.BodyPosition(), _attackRadius);
    GetStateMachine().ChangeState(_player.requireAttack ? _player.CombatState() : _player.DashState());
}

PlayerDashState::PlayerDashState(PlayerBehaviour& player, NavMeshMovement movement, float dashSpeed, float attackRadius)
    : _player(player), _movement(std::move(movement)), _dashSpeed(dashSpeed), _attackRadius(attackRadius)
{
}

void PlayerDashState::Enter()
{
    _player.GetAnimator().SetTrigger(UnitParameters::DashStart);
    _player.TriggerDash();
    // The same state object serves every dash, so the time limit has to start afresh.
    _dashWatch.ResetTime();
}

void PlayerDashState::Update()
{
    const ICombatTarget* target = _player.Target();
    // PlayerBehaviour::Update drops a target that leaves the detection radius, which can happen in
    // the middle of a dash.
    if (target == nullptr)
    {
        Finish(_player.MovementState());
        return;
    }

    const Vector3 offset = target->BodyPosition() - _player.BodyPosition();
    _movement.MoveInDirection(offset, _dashSpeed * Time::Delta());
    _player.TurnAlong(offset);
    // Measured after the step above, so the hit lands in the frame of arrival. It comes before the
    // time limit, so a dash that arrives just as time runs out still hits.
    if (target->IsInReach(_player.BodyPosition(), _attackRadius))
    {
        target->TakeHit(_player.Damage(), _player.Body());
        Finish(_player.CombatState());
    }
    else if (_dashWatch.CheckTime(LongestDashSeconds))
    {
        Finish(_player.MovementState());
    }
}

void PlayerDashState::Finish(IState* next)
{
    // Update leaves the dash only through here, so DashFinish is set whether the dash hit, timed
    // out or lost its target.
    _player.GetAnimator().SetTrigger(UnitParameters::DashFinish);
    GetStateMachine().ChangeState(next);
}

PlayerAttackState::PlayerAttackState(PlayerBehaviour& player, InputManager& inputManager,
                                     IAttackBehaviour& attackBehaviour, float attackRadius)
    : _player(player), _inputManager(inputManager), _attackBehaviour(attackBehaviour), _attackRadius(attackRadius)
{
}

void PlayerAttackState::Update()
{
    ICombatTarget* target = _player.Target();
    if (target == nullptr || !target->IsInReach(_player.BodyPosition(), _attackRadius))
    {
        GetStateMachine().ChangeState(_player.MovementState());
        return;
    }

    // The exchange stands first so that it runs even when a touch-up comes in the same frame. In
    // the other order the flag could survive and cause a second swing.
    if (std::exchange(_player.requireAttack, false) || _inputManager.GetTouchUp())
        _attackBehaviour.Attack(*target, _player.Damage(), _player.Body());
    if (IsDraggedOut())
        GetStateMachine().ChangeState(_player.MovementState());
    else
        _player.TurnToward(target->BodyPosition());
}

void PlayerAttackState::Exit()
{
    _attackBehaviour.Reset();
    _player.GetAnimator().SetTrigger(UnitParameters::ToIdle);
    // Looks for a better target at once, without waiting for the next scan.
    _player.FindTarget();
    // A tap that was never used must not carry over into the next fight.
    _player.requireAttack = false;
}

bool PlayerAttackState::IsDraggedOut()
{
    // Time adds up while the finger is down and the stick is past a quarter of its push. Easing
    // the stick back only pauses the count, and lifting the finger clears it. At 60 frames a
    // second, 0.05 seconds is about three frames.
    if (_inputManager.GetTouchHold() && glm::length(_inputManager.Axis()) > DragOutLength)
        _exitWatch.Tick(Time::Delta());
    else if (_inputManager.GetTouchUp())
        _exitWatch.Reset();
    return _exitWatch.Check(DragOutSeconds);
}

} // namespace Implementations::Arcade
