#pragma once

#include "Engine/Animation/AnimatorController.h"

namespace Engine
{

class Component;
class GameObject;
class IAnimatable;

/// The values of a controller's channels, and the objects below one animator that they are written to.
class AnimatedPose
{
public:
    /// Takes what the objects hold now as their rest. A channel that names nothing here is logged and left out.
    AnimatedPose(const AnimatorController& controller, GameObject& root, std::span<float> parameters);

    void SetToRest();
    void Add(const AnimatorState::Motion& motion, float time, float weight);
    /// Lays what was added over the layers before, which show where the weights fall short of 1.
    void FinishLayer();
    void Apply() const;

private:
    enum class Sink
    {
        Rotation,
        Position,
        Scale,
        Activity,
        Enabled,
        Switch,
        Numbers
    };

    /// Transform channels hold a change from the rest, and the others the value itself.
    struct Binding
    {
        Sink sink = Sink::Numbers;
        Ref<Component> target;
        IAnimatable* listener = nullptr;
        void* field = nullptr;
        size_t count = 0;
        Vector4 rest;
        Vector4 value;
        Vector4 sum;
        float weight = 0;
    };

    static Binding BindObject(AnimationChannel::Kind kind, GameObject& object);
    static Binding BindField(const AnimationChannel& channel, GameObject& object);
    static void Write(const Binding& binding, Component& target);

    std::vector<Binding> _bindings;
};

} // namespace Engine
