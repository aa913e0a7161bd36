#pragma once

#include <string>

namespace Engine
{

template <class T>
class Type;

/// A moment of a clip that calls an action of the components beside the animator. The action (listed in `Describe`)
/// takes the whole event, its text, its integer, its number or nothing.
struct AnimationEvent
{
    static void Describe(Type<AnimationEvent>& type);

    float time = 0; ///< Seconds into the clip.
    std::string functionName = "ReceiveEvent";
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
    /// The share that the clip had in the pose when it raised the event, 0 to 1.
    float clipWeight = 1;
};

} // namespace Engine
