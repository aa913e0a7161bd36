/*
 * Runs the boss's loop of patrol, approach and bomb drop. Patrol gives way to the approach once
 * the hero is seen below, the approach ends in the attack, and the attack returns to either.
 * Animation events drive the attack: "Spawn" fetches a bomb, "Drop" launches it and then picks the
 * next state. These coroutines share _bomb with the death handler, which may find it null or
 * already burst.
 */
#include "Game/Units/Bosses/Brennix/BrennixStates.h"

#include "Game/Extensions/TransformExtensions.h"

namespace Implementations::AI
{

void BrennixIdleState::FixedUpdate()
{
    Move();
    if (Brennix().SeesPlayerBelow())
        GetStateMachine().ChangeState(Brennix().ChasingState());
}

void BrennixChasingState::Enter()
{
    const auto [xMin, xMax] = GetHorizontalBounds();
    const Vector3 player = _boss->GetPlayerDetector().GetPlayerTransform().Position();
    // The point is fixed on entry, at the boss's own height: with patrol points at x -4 and 6, a
    // hero at 9 gives x 6.
    _targetPoint = {std::clamp(player.x, xMin, xMax), _boss->GetTransform().Position().y, player.z};
}

void BrennixChasingState::FixedUpdate()
{
    constexpr float ArrivalDistance = 0.1f;
    constexpr float FacingEnough = 0.99f;

    Transform& transform = _boss->GetTransform();
    const float turn = _boss->_rotationSpeed * Time::Delta();
    _movementBehaviour.MoveToPoint(_targetPoint, _boss->_chasingSpeed * Time::Delta());
    if (glm::distance(transform.Position(), _targetPoint) > ArrivalDistance)
    {
        TransformExtensions::LookTargetSmooth(transform, _targetPoint, turn);
        return;
    }
    TransformExtensions::LookInDirectionSmooth(transform, -Axis3::Forward, turn);
    // 0.99 allows about 8 degrees of error, so the attack need not wait for an exact heading.
    if (glm::dot(transform.Forward(), -Axis3::Forward) > FacingEnough)
        GetStateMachine().ChangeState(_boss->AttackState());
}

std::pair<float, float> BrennixChasingState::GetHorizontalBounds() const
{
    const auto xOf = [](const Ref<Transform>& point) { return point->Position().x; };
    // At least one patrol point is needed, as minmax on an empty range is undefined.
    const auto [left, right] = std::ranges::minmax(_boss->_patrolPoints, {}, xOf);
    return {xOf(left), xOf(right)};
}

void BrennixAttackState::Enter()
{
    _bomb = nullptr;
    _boss->_animatorEventsListener->OnEventReceived.Subscribe(this, &BrennixAttackState::HandleAnimationEvent);
    _boss->OnDeath.Subscribe(this, &BrennixAttackState::HandleDeath);
    _boss->GetAnimator().SetTrigger("StartAttack");
}

void BrennixAttackState::Exit()
{
    _boss->_animatorEventsListener->OnEventReceived.Unsubscribe(this);
    _boss->OnDeath.Unsubscribe(this);
}

void BrennixAttackState::HandleAnimationEvent(const std::string& name)
{
    if (name == "Spawn")
        SpawnProjectile();
    else if (name == "Drop")
        ThrowBomb();
}

void BrennixAttackState::HandleDeath()
{
    _cancellationSource.Cancel();
    // One that has burst already must not burst again.
    if (_bomb && _bomb->IsActiveAndEnabled())
        _bomb->Destroy();
}

Task<> BrennixAttackState::SpawnProjectile()
{
    if (_boss->IsDead())
        co_return;
    _bomb = co_await _boss->_assetsManager->GetAsset(_boss->_bombPrefab);
    // The boss may have died while the asset loaded. HandleDeath then found _bomb still null, so
    // the late bomb is hidden here, without a blast.
    if (_boss->IsDead())
    {
        _bomb->Release();
        co_return;
    }

    Transform& held = _bomb->GetTransform();
    held.SetLocalPosition({});
    held.SetLocalRotation({});
    held.SetLocalScale({1, 1, 1});
    co_await Pause(_boss->_preparingTime);
    _boss->GetAnimator().SetTrigger("FinishAttack");
}

Task<> BrennixAttackState::ThrowBomb()
{
    if (!_bomb)
        co_return;
    _bomb->GetTransform().SetParent(nullptr);
    _bomb->Launch(-Axis3::Up);
    co_await Pause(_boss->_exitDelay);
    GetStateMachine().ChangeState(_boss->SeesPlayerBelow() ? _boss->ChasingState() : _boss->IdleState());
}

Task<> BrennixAttackState::Pause(float seconds)
{
    // Cancelling ends the wait early and is caught here, so the caller goes on after its co_await.
    // An argument of 0.5 waits 500 ms.
    try
    {
        co_await Delay(RoundToInt(seconds * 1000), _cancellationSource.Token());
    }
    catch (const TaskCanceled& cancellation)
    {
        Log::Info("{}", cancellation.what());
    }
}

} // namespace Implementations::AI
