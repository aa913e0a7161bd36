#pragma once

#include "Engine/Animation/AnimatorController.h"

namespace Engine
{

class AnimatedPose;

struct RaisedAnimationEvent
{
    const AnimationEvent* event = nullptr;
    float weight = 1;
};

/// Runs one layer of a controller for one animator: the current state, and those that are still fading out.
class LayerPlayer
{
public:
    /// `parameters` are the animator's, and outlive this.
    LayerPlayer(const AnimatorLayer& layer, std::span<float> parameters);

    /// Time is cut at each exit, so the same events are raised however it is split into frames.
    void Advance(double seconds, std::vector<RaisedAnimationEvent>& raised);
    void AddTo(AnimatedPose& pose) const;
    const std::string& StateName() const;

private:
    struct Playback
    {
        size_t state = 0;
        double passes = 0;
        bool hasBegun = false;
        float fade = 0;     ///< Seconds in which it takes over from those before it.
        double elapsed = 0; ///< Seconds.

        float Share() const { return elapsed >= fade ? 1 : static_cast<float>(elapsed / fade); }
    };

    /// The two neighbours that a state plays now. A motion without a share is null.
    struct Mix
    {
        std::array<const AnimatorState::Motion*, 2> motions{};
        std::array<float, 2> shares{};
        double passesPerSecond = 0;
    };

    struct Exit
    {
        const AnimatorTransition* transition = nullptr;
        double passes = 0;
        double seconds = 0;
    };

    static constexpr size_t MostPlaybacks = 4;

    const Playback& Current() const { return _playbacks[_count - 1]; }
    void DropOldest(size_t count);
    const AnimatorTransition* FindImmediateTransition() const;
    Exit FindExit(double within) const;
    void Take(const AnimatorTransition& transition);
    void Run(double seconds, double currentPasses, std::vector<RaisedAnimationEvent>& raised);
    void MoveTo(size_t index, double passes, std::vector<RaisedAnimationEvent>& raised);
    Mix MixOf(const Playback& playback) const;
    float WeightOf(size_t index) const;

    const AnimatorLayer* _layer;
    std::span<float> _parameters;
    // In place, because in a crowd fetching them from elsewhere costs more than running them.
    size_t _count = 1;
    std::array<Playback, MostPlaybacks> _playbacks; ///< The oldest is first.
};

} // namespace Engine
