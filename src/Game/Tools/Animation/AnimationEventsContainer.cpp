/*
 * Runs the authored list of calls that an animation clip picks by its index.
 */
#include "Game/Tools/Animation/AnimationEventsContainer.h"

void AnimationEventsContainer::Describe(Type<AnimationEventsContainer>& type)
{
    type.Field("animationEvents", &AnimationEventsContainer::animationEvents)
        .Action("InvokeEvent", &AnimationEventsContainer::InvokeEvent);
}

void AnimationEventsContainer::InvokeEvent(int index)
{
    Log::Info("Step 1");
    // An index past the end throws std::out_of_range, and so does a negative one, which the cast
    // turns into a huge number.
    animationEvents.at(static_cast<size_t>(index)).Invoke();
}
