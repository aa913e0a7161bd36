#pragma once

#include "Engine/Animation/AnimationEvent.h"
#include "Engine/Engine.h"

/// Relays the events of the animator beside it to code.
class AnimatorEventsListener : public Component
{
public:
    static void Describe(Type<AnimatorEventsListener>& type);

    void ReceiveEvent(const AnimationEvent& animationEvent);

    Event<const AnimationEvent&> OnEvent;
    /// With the event's text.
    Event<const std::string&> OnEventReceived;
};
