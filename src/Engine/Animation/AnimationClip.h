#pragma once

#include "Engine/Animation/AnimationEvent.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"

#include <span>
#include <vector>

namespace Engine
{

class ContentNode;
class Reader;

/// One value that clips drive.
struct AnimationChannel
{
    enum class Kind
    {
        Rotation,
        Position,
        Scale,
        Activity,
        Parameter,
        Field
    };

    Kind kind = Kind::Rotation;
    std::string path; ///< From the animator's object; empty for that object.
    std::string component;
    std::string name; ///< Of the field or parameter.

    bool operator==(const AnimationChannel&) const = default;
};

/// The keys of one channel. Rotations are Euler degrees here, so that a key can ask for whole turns.
struct AnimationTrack
{
    struct Key
    {
        float time = 0;
        Vector4 value;
        Vector4 slope;
    };

    enum class Interpolation
    {
        Smooth,
        Linear,
        Step
    };

    /// Replaces a key at the same time.
    void SetKey(float time, Vector4 value);
    Vector4 Sample(float time) const;

    AnimationChannel channel;
    Interpolation interpolation = Interpolation::Smooth;
    std::vector<Key> keys;
};

/// Keyed poses and events, under `content/clips/`. See docs/content/animation.md.
class AnimationClip : public Asset
{
public:
    static void Describe(Type<AnimationClip>& type);

    float Length() const { return _length; }
    bool Loops() const { return _loop; }
    std::span<const AnimationTrack> Tracks() const { return _keys.tracks; }
    /// In order of time.
    std::span<const AnimationEvent> Events() const { return _events; }

private:
    struct Keys
    {
        void Read(const ContentNode& node, Reader& reader);
        AnimationTrack& TrackOf(const AnimationChannel& channel);

        std::vector<AnimationTrack> tracks;
    };

    void OnLoaded() override;
    void AddMirroredHalf();

    float _length = 1;
    bool _loop = false;
    bool _mirror = false;
    bool _linear = false;
    Keys _keys;
    std::vector<AnimationEvent> _events;
};

} // namespace Engine
