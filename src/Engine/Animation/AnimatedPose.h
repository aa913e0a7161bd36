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

    /// Starts every channel from its rest, lets `addLayers` add to them, and writes what they come to.
    template <class AddLayers>
    void Compose(const AddLayers& addLayers)
    {
        const Blending blending(*this);
        SetToRest();
        addLayers();
        Apply();
    }

    void Add(const AnimatorState::Motion& motion, float time, float weight);
    /// Lays what was added over the layers before, which show where the weights fall short of 1.
    void FinishLayer();

private:
    enum class Sink : unsigned char
    {
        Rotation,
        Position,
        Scale,
        Activity,
        Enabled,
        Switch,
        Numbers
    };

    /// What a channel is written to, which a pose reads each frame and keeps. A crowd has many poses, so each channel
    /// takes one cache line.
    struct alignas(64) Binding
    {
        Ref<Component> target;
        IAnimatable* listener = nullptr;
        void* field = nullptr;
        Vector4 rest;
        Sink sink = Sink::Numbers;
        unsigned char count = 0;
    };

    /// A channel's value while a pose is put together: transform channels hold a change from the rest, and the others
    /// the value itself. These live only as long as `Compose`, in room that all poses share, so that a crowd's poses
    /// cost the cache no more than their bindings. Between layers, and so between poses, every sum and weight is 0.
    struct Blend
    {
        Vector4 value;
        Vector4 sum;
        float weight = 0;
    };

    /// Takes room for this pose's blends for as long as it lives, after that of any pose being put together: writing a
    /// pose may enable another animator, which may put its own together.
    class Blending
    {
    public:
        explicit Blending(AnimatedPose& pose);
        ~Blending();
        Blending(const Blending&) = delete;
        Blending& operator=(const Blending&) = delete;

    private:
        size_t _outer;
    };

    struct Room
    {
        std::vector<Blend> blends;
        size_t used = 0;
    };

    static Binding BindObject(AnimationChannel::Kind kind, GameObject& object);
    static Binding BindField(const AnimationChannel& channel, GameObject& object);
    static void Write(const Binding& binding, const Vector4& value, Component& target);

    void SetToRest();
    void Apply() const;
    /// This pose's, while it is put together.
    Blend* Blends() const { return sharedRoom.blends.data() + _firstBlend; }

    static Room sharedRoom;

    std::vector<Binding> _bindings;
    size_t _firstBlend = 0; ///< In the shared room, while the pose is put together.
};

} // namespace Engine
