/*
 * Reads keyed poses into one track per channel, prepares the tracks and samples them. Reading
 * turns each entry's key into a channel and its content into four floats. OnLoaded then mirrors,
 * checks times, wraps loops and computes slopes, an order that matters because the later steps
 * depend on the keys that the earlier ones leave. Sampling relies on keys sorted by time, which
 * SetKey maintains.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Content/Type.h"

#include <cctype>

namespace Engine
{

namespace
{

using ChannelKind = AnimationChannel::Kind;

AnimationChannel ReadChannel(const ContentNode& entry)
{
    const std::string& key = entry.Key();
    if (key.starts_with('$'))
        return {.kind = ChannelKind::Parameter, .name = key.substr(1)};

    const size_t dot = key.rfind('.');
    const std::string property = dot == std::string::npos ? "rotation" : key.substr(dot + 1);
    const std::string target = key.substr(0, dot);
    if (const size_t at = target.find('@'); at != std::string::npos)
        return {ChannelKind::Field, target.starts_with(".@") ? "" : target.substr(0, at), target.substr(at + 1),
                property};

    // The order must match the first four values of Kind, as the index found is cast to it.
    constexpr std::array<std::string_view, 4> Properties{"rotation", "position", "scale", "active"};
    const auto* found = std::ranges::find(Properties, property);
    if (found == Properties.end())
        entry.Fail("'{}' is not rotation, position, scale or active; a field is keyed as Object@Class.field", property);
    return {static_cast<ChannelKind>(found - Properties.begin()), target};
}

bool IsSwitch(const ContentNode& node)
{
    return node.IsScalar() && (node.AsText() == "true" || node.AsText() == "false");
}

// Parameters take one number and transform channels three. For a field, a list gives up to four
// numbers, text that starts with # or a letter is a color, and a single number fills all four, so
// 2 on a Vector3 field means 2, 2, 2.
Vector4 ReadKeyValue(const ContentNode& node, ChannelKind kind, Reader& reader)
{
    if (kind == ChannelKind::Activity || IsSwitch(node))
        return Vector4(node.AsBool() ? 1 : 0);

    std::array<float, 4> numbers{};
    if (kind != ChannelKind::Field)
        Reader::ReadFloats(node, std::span(numbers).first(kind == ChannelKind::Parameter ? 1 : 3));
    else if (node.IsList())
        Reader::ReadFloats(node, std::span(numbers).first(std::min(node.Items().size(), numbers.size())));
    else if (node.AsText().starts_with('#') || std::isalpha(static_cast<unsigned char>(node.AsText()[0])) != 0)
    {
        const Color color = reader.ReadColor(node);
        numbers = {color.r, color.g, color.b, color.a};
    }
    else
        numbers.fill(node.AsFloat());
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Swaps the side only at the start of the text: "LeftHand" becomes "RightHand", and "Spine" stays
// as it is.
std::string OtherSide(const std::string& bone)
{
    constexpr std::string_view Left = "Left";
    constexpr std::string_view Right = "Right";
    if (bone.starts_with(Left))
        return std::string(Right) + bone.substr(Left.size());
    return bone.starts_with(Right) ? std::string(Left) + bone.substr(Right.size()) : bone;
}

/// Repeats the keys a pass earlier and later, so that the track runs smoothly through the loop's seam.
void WrapRound(AnimationTrack& track, float length)
{
    // A single key is constant anyway, and keys that span the whole length already reach both
    // ends.
    if (track.keys.size() < 2 || track.keys.back().time - track.keys.front().time >= length)
        return;
    // Walks a copy, since SetKey inserts into the track. In a clip of 2 seconds, keys at 0.5 and
    // 1.5 also appear at -1.5, -0.5, 2.5 and 3.5, so a sample at 1.9 lies between 1.5 and 2.5.
    for (const AnimationTrack::Key& key : std::vector(track.keys))
    {
        track.SetKey(key.time - length, key.value);
        track.SetKey(key.time + length, key.value);
    }
}

/// The first and last key ease in and out. The harmonic mean keeps the others from overshooting.
void ComputeSlopes(std::vector<AnimationTrack::Key>& keys)
{
    const auto slopeTo = [&](size_t key)
    { return (keys[key].value - keys[key - 1].value) / (keys[key].time - keys[key - 1].time); };
    for (size_t index = 1; index + 1 < keys.size(); ++index)
    {
        const Vector4 in = slopeTo(index);
        const Vector4 out = slopeTo(index + 1);
        // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5. Where the direction turns or one side is
        // flat the slope is 0, so the curve peaks at the key itself.
        for (int axis = 0; axis < Vector4::length(); ++axis)
            keys[index].slope[axis] = in[axis] * out[axis] > 0 ? 2 * in[axis] * out[axis] / (in + out)[axis] : 0;
    }
}

} // namespace

// The clip's weight is no field here, since the animator fills it in when it delivers the event.
void AnimationEvent::Describe(Type<AnimationEvent>& type)
{
    type.Field("time", &AnimationEvent::time)
        .Field("call", &AnimationEvent::functionName)
        .Field("text", &AnimationEvent::stringParameter)
        .Field("int", &AnimationEvent::intParameter)
        .Field("float", &AnimationEvent::floatParameter);
}

void AnimationTrack::SetKey(float time, Vector4 value)
{
    const auto place = std::ranges::lower_bound(keys, time, {}, &Key::time);
    if (place != keys.end() && place->time == time)
        place->value = value;
    else
        keys.insert(place, {time, value});
}

// Needs at least one key. Before the first key it gives the first value, after the last key the
// last one.
Vector4 AnimationTrack::Sample(float time) const
{
    // A key exactly at the time counts as the one before, so a stepped track changes right at its
    // key.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin())
        return after->value;
    const Key& before = *(after - 1);
    if (after == keys.end() || interpolation == Interpolation::Step)
        return before.value;

    const float span = after->time - before.time;
    const float t = (time - before.time) / span;
    if (interpolation == Interpolation::Linear)
        return glm::mix(before.value, after->value, t);
    // A cubic Hermite curve: the smoothed mix alone has slope 0 at both keys, and the second term
    // adds the keys' slopes, scaled by the span since t runs from 0 to 1.
    return glm::mix(before.value, after->value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * ((1 - t) * before.slope - t * after->slope);
}

void AnimationClip::Describe(Type<AnimationClip>& type)
{
    type.Folder("clips")
        .Field("length", &AnimationClip::_length)
        .Field("loop", &AnimationClip::_loop)
        .Field("mirror", &AnimationClip::_mirror)
        .Field("linear", &AnimationClip::_linear)
        .Field("keys", &AnimationClip::_keys)
        .Field("events", &AnimationClip::_events)
        .Check([](const AnimationClip& clip) { return clip._length >= 0.001f; }, "a clip needs a length above 0");
}

void AnimationClip::Keys::Read(const ContentNode& node, Reader& reader)
{
    for (const ContentNode& pose : node.Entries())
    {
        const float time = pose.WithText(pose.Key()).AsFloat();
        for (const ContentNode& entry : pose.Entries())
        {
            AnimationTrack& track = TrackOf(ReadChannel(entry));
            track.SetKey(time, ReadKeyValue(entry, track.channel.kind, reader));
            // One true or false is enough to make the whole track step.
            if (IsSwitch(entry))
                track.interpolation = AnimationTrack::Interpolation::Step;
        }
    }
}

// The reference holds only until a call adds another track, which may move them all.
AnimationTrack& AnimationClip::Keys::TrackOf(const AnimationChannel& channel)
{
    const auto found = std::ranges::find(tracks, channel, &AnimationTrack::channel);
    return found != tracks.end() ? *found : tracks.emplace_back(AnimationTrack{channel});
}

void AnimationClip::OnLoaded()
{
    const auto requireWithin = [this](float time)
    {
        if (time < 0 || time > _length)
            throw std::runtime_error(fmt::format("the time {} lies outside the clip's {} seconds", time, _length));
    };

    if (!std::ranges::is_sorted(_events, {}, &AnimationEvent::time))
        throw std::runtime_error("events must be listed in order of time");
    for (const AnimationEvent& event : _events)
        requireWithin(event.time);

    // Mirroring comes before the range check, so that a key pushed past the end is caught: at
    // length 1, a key at 0.6 would land at 1.1.
    if (_mirror)
        AddMirroredHalf();
    for (AnimationTrack& track : _keys.tracks)
    {
        requireWithin(track.keys.front().time);
        requireWithin(track.keys.back().time);
        if (_linear && track.interpolation == AnimationTrack::Interpolation::Smooth)
            track.interpolation = AnimationTrack::Interpolation::Linear;
        // Wrapping puts keys outside the clip on purpose, so it has to follow the check. Slopes
        // come last because they depend on each key's neighbours.
        if (_loop)
            WrapRound(track, _length);
        ComputeSlopes(track.keys);
    }
}

void AnimationClip::AddMirroredHalf()
{
    // Walks a copy, so that tracks and keys added here are not mirrored again. At length 1, a
    // LeftHand key at 0.1 gives a RightHand key at 0.6; a bone without a side gets the key in its
    // own track.
    for (AnimationTrack track : std::vector(_keys.tracks))
    {
        // Reflects across the plane x = 0: positions change the sign of x, rotations that of y and
        // z. Other kinds are copied unchanged.
        Vector4 flip(1);
        if (track.channel.kind == ChannelKind::Rotation)
            flip.y = flip.z = -1;
        else if (track.channel.kind == ChannelKind::Position)
            flip.x = -1;

        track.channel.path = OtherSide(track.channel.path);
        AnimationTrack& mirrored = _keys.TrackOf(track.channel);
        mirrored.interpolation = track.interpolation;
        for (const AnimationTrack::Key& key : track.keys)
            mirrored.SetKey(key.time + _length / 2, key.value * flip);
    }
}

} // namespace Engine
