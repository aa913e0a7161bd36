/*
 * Gives units their shared target handling, turning, gait and health setup. A target is held from
 * `SetTarget` until `ResetTarget`, and in between the unit listens to that target's health so that
 * it can let go when it dies. Derived classes call `TickScan` from their own update to pace the
 * search, and learn of changes through the two target events.
 */
#include "ArcadeIdle/Units/BaseUnitBehaviour.h"

#include "ArcadeIdle/Stats/LevelledStats.h"
#include "ArcadeIdle/Units/TargetDetector.h"
#include "ArcadeIdle/Units/UnitParameters.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Game/Extensions/TransformExtensions.h"
#include "Game/Extensions/Vector3Extension.h"
#include "Game/Tools/Animation/AnimatorEventsListener.h"

namespace Implementations::Arcade
{

void BaseUnitBehaviour::Describe(Type<BaseUnitBehaviour>& type)
{
    type.Field("_data", &BaseUnitBehaviour::_data, Required)
        .Field("_priority", &BaseUnitBehaviour::_priority)
        .Field("_agent", &BaseUnitBehaviour::_agent, Required)
        .Field("_animator", &BaseUnitBehaviour::_animator, Required)
        .Field("_eventsListener", &BaseUnitBehaviour::_eventsListener, Required)
        .Field("_health", &BaseUnitBehaviour::_health, Required)
        .Field("_targetDetector", &BaseUnitBehaviour::_targetDetector, Required)
        .Field("_head", &BaseUnitBehaviour::_head, Required)
        .Field("_movementSpeed", &BaseUnitBehaviour::_movementSpeed)
        .Field("_rotationSpeed", &BaseUnitBehaviour::_rotationSpeed)
        .Field("_attackRadius", &BaseUnitBehaviour::_attackRadius);
}

float BaseUnitBehaviour::BodyRadius() const
{
    return _agent->Radius();
}

void BaseUnitBehaviour::SetTarget(ICombatTarget* target)
{
    if (target == nullptr || target == this)
        return;
    // Lets go of the old target first, so its health event no longer reaches this unit and
    // listeners hear of the loss before the gain. Setting the same target again also raises both
    // events.
    ResetTarget();
    _target = target;
    target->GetHealth().OnHealthChanged.Subscribe(this, &BaseUnitBehaviour::DropDeadTarget);
    OnTargetAppeared.Invoke();
}

void BaseUnitBehaviour::ResetTarget()
{
    // Three cases: a live target is unsubscribed from, a destroyed one can only be forgotten but
    // still counts as lost, and with no target set nothing happens and no event is raised.
    if (_target)
        _target->GetHealth().OnHealthChanged.Unsubscribe(this, &BaseUnitBehaviour::DropDeadTarget);
    else if (!_target.IsExpired())
        return;
    // Cleared before the event, so that listeners already see a unit without a target and may set
    // a new one.
    _target = nullptr;
    OnTargetDisappeared.Invoke();
}

void BaseUnitBehaviour::TurnAlong(Vector3 direction) const
{
    // Dropping the height keeps the unit upright when the direction points up or down a slope. The
    // step is scaled by the frame time, so the turning speed does not depend on the frame rate.
    TransformExtensions::LookInDirectionSmooth(GetTransform(), Vector3Extension::ExcludeY(direction),
                                               _rotationSpeed * Time::Delta());
}

void BaseUnitBehaviour::BlendGaitToward(float velocity) const
{
    constexpr float DampTime = 0.1f;
    _animator->SetFloat(UnitParameters::MovementVelocity, velocity, DampTime, Time::Delta());
}

void BaseUnitBehaviour::SetupHealth() const
{
    // The cast drops the fraction: a stat of 120.7 gives 120 health.
    _health->Setup(static_cast<int>(_data->GetStat<MaxHealthStat>()->MaxHealth()));
}

bool BaseUnitBehaviour::TickScan()
{
    // Time counts only on frames when this is called, so a caller that stops asking also pauses
    // the wait.
    _scanTargetWatch.Tick(Time::Delta());
    if (!_scanTargetWatch.Check(ScanTargetTime))
        return false;
    _scanTargetWatch.Reset();
    return true;
}

void BaseUnitBehaviour::DropDeadTarget()
{
    // Runs on each change of the target's health, wounds included, so it has to check that none is
    // left.
    if (_target && _target->GetHealth().CurrentHealth() <= 0)
        ResetTarget();
}

} // namespace Implementations::Arcade
