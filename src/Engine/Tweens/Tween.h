#pragma once

#include "Engine/Scene/Transform.h"

#include <functional>
#include <span>

namespace Engine
{

enum class Ease
{
    Linear,
    InSine, ///< Starts slowly.
    OutQuad ///< Ends slowly.
};

/// One change of a transform over game time, from wherever it is when the change begins. A `Sequence` plays it.
class Tween
{
public:
    /// To a height in the world.
    static Tween MoveY(Transform& target, float y, float seconds, Ease ease = Ease::OutQuad);
    /// To one local scale on every axis.
    static Tween Scale(Transform& target, float scale, float seconds, Ease ease = Ease::OutQuad);
    /// In one arc, which is `height` above the straight line half way.
    static Tween Jump(Transform& target, Vector3 end, float height, float seconds);
    /// Along a Catmull-Rom curve from the first of these world points to the last.
    static Tween Path(Transform& target, std::span<const Vector3> points, float seconds, Ease ease = Ease::Linear);

private:
    friend class Sequence;
    friend class PlayingSequence;

    /// Takes the target, its local scale and world position at the beginning, and the eased progress.
    using Change = std::function<void(Transform&, const Transform::Pose& start, float progress)>;

    Tween(Transform* target, float seconds, Ease ease, Change change);

    Ref<Transform> _target;
    float _seconds;
    Ease _ease;
    Change _change;
    std::function<void()> _callback;
};

class PlayingSequence;

/// Controls a sequence that was started. Dropping it leaves the sequence playing; once that is over, it does nothing.
class TweenHandle
{
public:
    bool IsPlaying() const;
    /// Stops where it is.
    void Kill() const;

private:
    friend class Sequence;
    std::weak_ptr<PlayingSequence> _sequence;
};

/// Tweens, pauses and callbacks, one after another:
///
///     _sinking = Sequence().AppendInterval(2).Append(Tween::MoveY(body, -5, 3)).AppendCallback(hide).Play(*this);
class Sequence
{
public:
    Sequence& Append(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    /// Hands the steps over. They play on while the owner is inactive, and end when it or a tween's target is gone, so
    /// a callback may capture the owner. Of two sequences that change one value, the one started later wins.
    TweenHandle Play(const Object& owner);

private:
    std::vector<Tween> _steps;
};

} // namespace Engine
