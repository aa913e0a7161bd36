#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Content/ContentNode.h"
#include "Engine/Core/OrderedMap.h"

#include <optional>

namespace Engine
{

struct AnimatorParameter
{
    enum class Kind
    {
        Float,
        Integer,
        Bool,
        Trigger
    };

    void Read(const ContentNode& node, Reader& reader);

    Kind kind = Kind::Float;
    float initial = 0;
};

/// The name of a state or parameter, and its place once the whole controller has been read.
struct AnimatorLink
{
    void Read(const ContentNode& node, Reader& /*reader*/) { name = node; }
    bool IsSet() const { return !name.IsNull(); }

    ContentNode name;
    size_t index = 0;
};

/// Tests of parameters that must all hold.
struct AnimatorConditions
{
    enum class Comparison
    {
        Less,
        Greater,
        Equal,
        NotEqual
    };

    struct Test
    {
        AnimatorLink parameter;
        Comparison comparison = Comparison::NotEqual;
        float value = 0;
        bool isTrigger = false;
    };

    void Read(const ContentNode& node, Reader& reader);
    bool Hold(std::span<const float> parameters) const;
    bool NeedTrigger() const;
    void ConsumeTriggers(std::span<float> parameters) const;

    std::vector<Test> tests;
};

struct AnimatorTransition
{
    static void Describe(Type<AnimatorTransition>& type);

    AnimatorLink to;
    AnimatorConditions when;
    std::optional<float> exit; ///< In passes of the state: 1 is its end.
    float fade = 0.1f;         ///< Seconds.
};

/// Plays one clip, a blend of several along a parameter, or nothing.
struct AnimatorState
{
    struct Motion
    {
        float threshold = 0;
        const AnimationClip* clip = nullptr;
        /// For each track of the clip, its place among the controller's channels.
        std::vector<size_t> channels;
    };

    static void Describe(Type<AnimatorState>& type);

    const AnimationClip* clip = nullptr;
    AnimatorLink blend;
    OrderedMap<float, const AnimationClip*> clips;
    float speed = 1;
    bool locked = false; ///< Any-state transitions do not leave it.
    std::vector<AnimatorTransition> transitions;

    std::vector<Motion> motions; ///< By rising threshold.
    bool loops = false;
};

/// A state machine. It starts in its first state.
struct AnimatorLayer
{
    static void Describe(Type<AnimatorLayer>& type);

    const AnimatorState& State(size_t index) const { return (states.begin() + static_cast<ptrdiff_t>(index))->second; }

    OrderedMap<std::string, AnimatorState> states;
    std::vector<AnimatorTransition> any;
    AnimatorLink weight;
};

/// Parameters, states and transitions, under `content/controllers/`. See docs/content/animation.md.
class AnimatorController : public Asset
{
public:
    static void Describe(Type<AnimatorController>& type);

    const OrderedMap<std::string, AnimatorParameter>& Parameters() const { return _parameters; }
    std::optional<size_t> FindParameter(std::string_view name) const;
    /// Each overrides, in what its clips key, those before it.
    std::span<const AnimatorLayer> Layers() const { return _allLayers; }
    /// Everything that any of its clips drives.
    std::span<const AnimationChannel> Channels() const { return _channels; }

private:
    void OnLoaded() override;
    void LinkState(AnimatorState& state, const AnimatorLayer& layer);
    void LinkTransition(AnimatorTransition& transition, const AnimatorLayer& layer) const;
    void AddMotion(AnimatorState& state, float threshold, const AnimationClip* clip);

    OrderedMap<std::string, AnimatorParameter> _parameters;
    OrderedMap<std::string, AnimatorState> _states;
    std::vector<AnimatorTransition> _any;
    OrderedMap<std::string, AnimatorLayer> _layers;
    std::vector<AnimatorLayer> _allLayers;
    std::vector<AnimationChannel> _channels;
};

} // namespace Engine
