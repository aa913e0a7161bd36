#pragma once

#include "Engine/Engine.h"

/// Lets a clip run authored calls: `{time: 0.4, call: InvokeEvent, int: 0}`.
class AnimationEventsContainer : public Component
{
public:
    static void Describe(Type<AnimationEventsContainer>& type);

    void InvokeEvent(int index);

private:
    std::vector<ActionList<>> animationEvents;
};
