/*
 * Passes each received animation event on twice, first whole and then as its string parameter
 * alone.
 */
#include "Game/Tools/Animation/AnimatorEventsListener.h"

void AnimatorEventsListener::Describe(Type<AnimatorEventsListener>& type)
{
    type.Action("ReceiveEvent", &AnimatorEventsListener::ReceiveEvent);
}

void AnimatorEventsListener::ReceiveEvent(const AnimationEvent& animationEvent)
{
    OnEvent.Invoke(animationEvent);
    OnEventReceived.Invoke(animationEvent.stringParameter);
}
