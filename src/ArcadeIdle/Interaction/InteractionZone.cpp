/*
 * Follows one object at a time through trigger contacts: entry stores it, Update runs the watch,
 * and Interact fires once the delay and trigger time have passed. Exit or ResetTarget ends the
 * stay and clears the state. Others that enter meanwhile are ignored and must enter again to be
 * noticed.
 */
#include "ArcadeIdle/Interaction/InteractionZone.h"

namespace Implementations::Arcade
{

void InteractionZone::Describe(Type<InteractionZone>& type)
{
    type.Field("startDelay", &InteractionZone::startDelay)
        .Field("timeToTrigger", &InteractionZone::timeToTrigger)
        .Field("mask", &InteractionZone::mask)
        .Action("Interact", &InteractionZone::Interact)
        .Action("ResetTarget", &InteractionZone::ResetTarget);
}

float InteractionZone::Progress() const
{
    // With both times at 0.5, a watch at 0.75 gives 0.5. A trigger time of zero would divide by
    // zero, so it yields 0.
    return timeToTrigger > 0 ? Clamp01((_watch.Time - startDelay) / timeToTrigger) : 0;
}

void InteractionZone::Interact()
{
    // Set before the event, so a listener that calls ResetTarget gets the matching
    // OnInteractionStopped and the flag ends cleared.
    _interacted = true;
    OnInteractionStarted.Invoke(*this);
}

void InteractionZone::ResetTarget()
{
    if (_target)
        OnLeaved.Invoke(*_target);
    if (_interacted)
        OnInteractionStopped.Invoke(*this);
    Clear();
}

void InteractionZone::Update()
{
    if (!_target)
        return;
    _watch.Tick(Time::Delta());
    if (!_interacted && _watch.Check(startDelay + timeToTrigger))
        Interact();
}

void InteractionZone::OnTriggerEnter(Collider& other)
{
    GameObject& object = other.GetGameObject();
    if (_target || !mask.Contains(object.Layer()))
        return;
    // A target that was destroyed inside never left.
    if (_target.IsExpired())
        ResetTarget();
    _target = object;
    OnEntered.Invoke(object);
}

void InteractionZone::OnTriggerExit(Collider& other)
{
    GameObject& object = other.GetGameObject();
    if (_target != &object)
        return;
    if (_interacted)
        OnInteractionStopped.Invoke(*this);
    // Cleared before OnLeaved, so its listeners find Target() null, whereas in ResetTarget they
    // still see the object.
    Clear();
    OnLeaved.Invoke(object);
}

void InteractionZone::Clear()
{
    _target = nullptr;
    _interacted = false;
    _watch.Reset();
}

} // namespace Implementations::Arcade
