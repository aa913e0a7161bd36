/*
 * Alternates the snake between sliding to a spot and attacking from it. The movement state hands
 * over on arrival; the attack state is driven by animator events and returns when the throw has
 * run its course. Both objects are kept and entered again and again, so Enter has to reset
 * whatever the last round left behind.
 */
#include "Game/Units/Bosses/Snake/SnakeStates.h"

namespace Implementations::AI
{

void SnakeMovementState::FixedUpdate()
{
    constexpr float ArrivalDistance = 1;
    // Comes before the move because a new rage changes both the speed of this very step and
    // possibly the target spot.
    if (_snake->RageRequired())
        _snake->TriggerRage();
    // With a speed of 4 and a rage boost of 0.5, an enraged snake covers 4 * 1.5 = 6 units a
    // second.
    _controller->MoveTowardsPath(_speed * _snake->SpeedMultiplier() * Time::Delta());
    if (glm::distance(_snake->CenterTransform().Position(), _snake->TargetSpot().Position()) < ArrivalDistance)
        GetStateMachine().ChangeState(_snake->AttackState());
}

void SnakeMovementState::Exit()
{
    _snake->isMoving = false;
    // Moved on already at the exit, so that during the attack the target is the spot to come.
    _snake->NextSpot();
}

void SnakeAttackState::Enter()
{
    const float playerX = _snake->PlayerPosition().x;
    _snake->GetAnimator().SetTrigger("Prepare");
    // A player exactly level with the centre counts as on the left.
    _snake->GetAnimator().SetFloat("Side", playerX <= _snake->CenterTransform().Position().x ? 1 : -1);
    // Ends the immortality too, so the snake can be wounded while it attacks.
    _snake->DisableRage();
    _preparingTimer.Reset();
    _progressTimer.Reset();
    _isPreparing = false;
    _snake->TriggerPreparingStart();
    _snake->_eventsListener->OnEventReceived.Subscribe(this, &SnakeAttackState::HandleAnimationEvent);
}

void SnakeAttackState::Update()
{
    // Runs from the entry, whereas _preparingTimer waits for the event "Prepared". The bar and the
    // strike therefore have separate durations.
    _progressTimer.Tick(Time::Delta());
    _snake->SetAttackProgress(InverseLerp(0, _snake->_preparingProgressTime, _progressTimer.Time));
    if (!_isPreparing)
        return;
    _preparingTimer.Tick(Time::Delta());
    if (_preparingTimer.Check(_snake->_preparingTime))
    {
        // Cleared so that the trigger is set once per attack and not in each later frame.
        _isPreparing = false;
        _snake->GetAnimator().SetTrigger("Attack");
    }
}

void SnakeAttackState::HandleAnimationEvent(const std::string& name)
{
    if (_snake->IsDead())
        return;
    if (name == "Prepared")
        _isPreparing = true;
    else if (name == "Attack")
        Throw();
}

Task<> SnakeAttackState::Throw()
{
    constexpr int SettlingMilliseconds = 250;

    const Ref<SnakeProjectileBehaviour> projectile =
        co_await _snake->_assetsManager->GetAsset(_snake->_projectilePrefab);
    Transform& transform = projectile->GetTransform();
    // The zeroed pose is relative to the parent it came with. Detaching it afterwards lets it fly
    // free of the snake's movements.
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetParent(nullptr);
    // The pool hands it out under the jaws with whatever scale it last had.
    transform.SetLocalScale({1, 1, 1});
    projectile->Launch(transform.Position(), _snake->_explousionPoint->Position());
    _snake->TriggerPreparingFinish();

    co_await Delay(static_cast<int>(_snake->_attackExitTime * 1000));
    _snake->GetAnimator().SetTrigger("ToIdle");
    co_await Delay(SettlingMilliseconds);
    // The exit that follows ends the subscription to the animator's events.
    GetStateMachine().ChangeState(_snake->MovementState());
}

} // namespace Implementations::AI
