/*
 * Turns controllers read from content into linked state machines that playback can index without
 * looking up names. The Read functions split short texts into parameters and tests, and the
 * Describe functions register the fields and their checks. OnLoaded then gathers the layers,
 * resolves links to indices and builds each state's motions along with one shared channel list.
 * Hold and ConsumeTriggers depend on that linking: before it a test's index is still 0 and it does
 * not count as a trigger.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Content/Type.h"

#include <sstream>

namespace Engine
{

namespace
{

// Splits at any run of whitespace, so a blank text gives no words at all. Each word is derived
// from the node it came from, so that callers can convert it or fail on it by itself.
std::vector<ContentNode> SplitWords(const ContentNode& node)
{
    std::vector<ContentNode> words;
    std::istringstream text(node.AsText());
    for (std::string word; text >> word;)
        words.push_back(node.WithText(word));
    return words;
}

// The place counts from the map's beginning, which is how AnimatorLayer::State turns an index back
// into an entry.
template <class Value>
std::optional<size_t> PlaceOf(const OrderedMap<std::string, Value>& map, std::string_view name)
{
    const auto found = std::ranges::find(map, name, &std::pair<std::string, Value>::first);
    return found != map.end() ? std::optional<size_t>(found - map.begin()) : std::nullopt;
}

// An unset link keeps index 0, which is also the first entry's place, so whoever reads an optional
// link must ask IsSet() first.
template <class Value>
void ResolveLink(AnimatorLink& link, const OrderedMap<std::string, Value>& map, std::string_view what)
{
    if (!link.IsSet())
        return;
    const std::optional<size_t> place = PlaceOf(map, link.name.AsText());
    if (!place)
        link.name.Fail("unknown {} '{}'", what, link.name.AsText());
    link.index = *place;
}

// The one-word and 'not' forms leave the value at 0: 'Attack' holds when the parameter is not 0,
// 'not Idle' when it is 0. 'Speed > 0.5' becomes Greater with 0.5.
AnimatorConditions::Test ReadTest(const ContentNode& node)
{
    using Comparison = AnimatorConditions::Comparison;
    // Must keep the order of Comparison, since the position found is cast to it: '==' is at 2,
    // which is Equal.
    constexpr std::array<std::string_view, 4> Signs{"<", ">", "==", "!="};

    const std::vector<ContentNode> words = SplitWords(node);
    if (words.size() == 1)
        return {{words[0]}, Comparison::NotEqual};
    if (words.size() == 2 && words[0].AsText() == "not")
        return {{words[1]}, Comparison::Equal};
    if (words.size() != 3)
        node.Fail("'{}' is not a condition such as 'Attack', 'not Idle' or 'Speed > 0.5'", node.AsText());
    return {{words[0]}, static_cast<Comparison>(Reader::ReadEnum(words[1], Signs)), words[2].AsFloat()};
}

} // namespace

void AnimatorParameter::Read(const ContentNode& node, Reader& /*reader*/)
{
    // Must keep the order of Kind, for the same cast: 'int' is at 1, which is Integer.
    constexpr std::array<std::string_view, 4> Kinds{"float", "int", "bool", "trigger"};

    const std::vector<ContentNode> words = SplitWords(node);
    if (words.empty() || words.size() > 2)
        node.Fail("'{}' needs a kind, and may have a first value", node.Key());
    kind = static_cast<Kind>(Reader::ReadEnum(words[0], Kinds));
    // Parameters of every kind are stored as floats, so 'bool true' starts at 1. Without a second
    // word the initial value is left alone.
    if (words.size() == 2)
        initial = kind == Kind::Bool ? static_cast<float>(words[1].AsBool()) : words[1].AsFloat();
}

void AnimatorConditions::Read(const ContentNode& node, Reader& /*reader*/)
{
    tests.clear();
    // A lone scalar is viewed as a list of one, so 'when' accepts a single condition as well as
    // several.
    for (const ContentNode& item : node.IsScalar() ? std::span(&node, 1) : node.Items())
        tests.push_back(ReadTest(item));
}

// An empty list holds, which lets a transition with only an 'exit' pass. The span must be in the
// order of the controller's parameters, as the indices were taken from there.
bool AnimatorConditions::Hold(std::span<const float> parameters) const
{
    const auto holds = [parameters](const Test& test)
    {
        const float value = parameters[test.parameter.index];
        if (test.comparison == Comparison::Less || test.comparison == Comparison::Greater)
            return test.comparison == Comparison::Less ? value < test.value : value > test.value;
        // For NotEqual the right side is false, so the test holds when the values differ: 1
        // against 0 gives false == false, which is true.
        return (value == test.value) == (test.comparison == Comparison::Equal);
    };
    return std::ranges::all_of(tests, holds);
}

// This goes by the parameter's kind and not by the comparison, so 'not Attack' counts too when
// Attack is a trigger.
bool AnimatorConditions::NeedTrigger() const
{
    return std::ranges::any_of(tests, &Test::isTrigger);
}

// Writes into the caller's parameters. Without this a fired trigger would go on holding and be
// used by one transition after another.
void AnimatorConditions::ConsumeTriggers(std::span<float> parameters) const
{
    for (const Test& test : tests)
    {
        if (test.isTrigger)
            parameters[test.parameter.index] = 0;
    }
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type)
{
    // With neither 'when' nor 'exit' a transition would hold at all times. An 'exit' of 0 or less
    // is refused even beside a 'when'.
    type.Field("to", &AnimatorTransition::to, Required)
        .Field("when", &AnimatorTransition::when)
        .Field("exit", &AnimatorTransition::exit)
        .Field("fade", &AnimatorTransition::fade)
        .Check([](const AnimatorTransition& self) { return self.exit ? *self.exit > 0 : !self.when.tests.empty(); },
               "a transition needs 'when' or an 'exit' above 0");
}

void AnimatorState::Describe(Type<AnimatorState>& type)
{
    // The second check passes when 'blend' is set and 'clips' has entries, or when both are
    // absent. A speed of 0 is allowed, so playback has to cope with a state that stands still.
    type.Field("clip", &AnimatorState::clip)
        .Field("blend", &AnimatorState::blend)
        .Field("clips", &AnimatorState::clips)
        .Field("speed", &AnimatorState::speed)
        .Field("locked", &AnimatorState::locked)
        .Field("transitions", &AnimatorState::transitions)
        .Check([](const AnimatorState& self) { return self.speed >= 0; }, "a state cannot play backwards")
        .Check([](const AnimatorState& self) { return self.blend.IsSet() != self.clips.empty(); },
               "'blend' and 'clips' go together");
}

void AnimatorLayer::Describe(Type<AnimatorLayer>& type)
{
    type.Field("states", &AnimatorLayer::states, Required)
        .Field("any", &AnimatorLayer::any)
        .Field("weight", &AnimatorLayer::weight);
}

void AnimatorController::Describe(Type<AnimatorController>& type)
{
    type.Folder("controllers")
        .Field("parameters", &AnimatorController::_parameters)
        .Field("states", &AnimatorController::_states, Required)
        .Field("any", &AnimatorController::_any)
        .Field("layers", &AnimatorController::_layers);
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const
{
    return PlaceOf(_parameters, name);
}

void AnimatorController::OnLoaded()
{
    // The controller's own states become layer 0, below the named ones, and have no weight
    // parameter. These are copies: the linking below fills _allLayers, while _states and _layers
    // stay unlinked.
    _allLayers.push_back({_states, _any});
    for (const auto& [name, layer] : _layers)
        _allLayers.push_back(layer);

    for (AnimatorLayer& layer : _allLayers)
    {
        ResolveLink(layer.weight, _parameters, "parameter");
        for (auto& [name, state] : layer.states)
            LinkState(state, layer);
        for (AnimatorTransition& transition : layer.any)
        {
            // LayerPlayer takes these transitions as soon as their conditions hold and does not
            // look at an 'exit'.
            if (transition.exit)
                transition.to.name.Fail("a transition from any state cannot have an 'exit'");
            LinkTransition(transition, layer);
        }
    }
}

void AnimatorController::LinkState(AnimatorState& state, const AnimatorLayer& layer)
{
    ResolveLink(state.blend, _parameters, "parameter");
    for (AnimatorTransition& transition : state.transitions)
        LinkTransition(transition, layer);

    // A single clip wins, so that a controller can put one in place of its base's blend.
    if (state.clip != nullptr)
        AddMotion(state, 0, state.clip);
    else
    {
        for (const auto& [threshold, clip] : state.clips)
            AddMotion(state, threshold, clip);
    }
    // LayerPlayer finds the two neighbours of a blend value by binary search, which needs rising
    // thresholds.
    std::ranges::sort(state.motions, {}, &AnimatorState::Motion::threshold);
}

// The target is looked up in the given layer only, so a transition cannot lead into another layer.
void AnimatorController::LinkTransition(AnimatorTransition& transition, const AnimatorLayer& layer) const
{
    ResolveLink(transition.to, layer.states, "state");
    for (AnimatorConditions::Test& test : transition.when.tests)
    {
        ResolveLink(test.parameter, _parameters, "parameter");
        // Must follow ResolveLink, which rejects unknown names, since the result of Find is used
        // directly.
        test.isTrigger = _parameters.Find(test.parameter.name.AsText())->kind == AnimatorParameter::Kind::Trigger;
    }
}

void AnimatorController::AddMotion(AnimatorState& state, float threshold, const AnimationClip* clip)
{
    // A null clip adds no motion; a state left without motions plays nothing but still keeps time.
    if (clip == nullptr)
        return;
    // One flag serves the whole state, so the first clip sets it and each later one has to agree.
    if (!state.motions.empty() && state.loops != clip->Loops())
        state.blend.name.Fail("the clips of a blend must all loop, or none");
    state.loops = clip->Loops();

    AnimatorState::Motion& motion = state.motions.emplace_back(AnimatorState::Motion{threshold, clip});
    for (const AnimationTrack& track : clip->Tracks())
    {
        if (track.channel.kind == AnimationChannel::Kind::Parameter && !FindParameter(track.channel.name))
            throw std::runtime_error(
                fmt::format("'{}' drives the unknown parameter '{}'", clip->AssetName(), track.channel.name));
        // A new channel is not found, so its place equals the list's size, and the push below
        // fills that slot: with 3 channels known it gets 3. Clips that drive the same channel
        // share one place.
        motion.channels.push_back(std::ranges::find(_channels, track.channel) - _channels.begin());
        if (motion.channels.back() == _channels.size())
            _channels.push_back(track.channel);
    }
}

} // namespace Engine
