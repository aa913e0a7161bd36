/*
 * Plays the state machine of one layer as a row of playbacks, oldest first, in which the last is
 * the current state and those before it are fading out. Advance takes transitions, moves the
 * playbacks on and collects the events they pass; AddTo then mixes the same playbacks into a pose.
 * Both get clip shares from MixOf and weights from WeightOf. Time within a state is counted in
 * passes, where 1 is one full play.
 */
#include "Engine/Animation/LayerPlayer.h"

#include "Engine/Animation/AnimatedPose.h"

namespace Engine
{

// Keeps a pointer and a view, so the layer and the parameter storage must outlive the player and
// stay where they are.
LayerPlayer::LayerPlayer(const AnimatorLayer& layer, std::span<float> parameters)
    : _layer(&layer), _parameters(parameters)
{
}

void LayerPlayer::Advance(double seconds, std::vector<RaisedAnimationEvent>& raised)
{
    // Bounds a ring of states that leave one another at once.
    constexpr int MostExits = 64;

    if (const AnimatorTransition* transition = FindImmediateTransition())
        Take(*transition);

    for (int exits = 0; exits < MostExits; ++exits)
    {
        // Each round plays up to the next exit and hands the rest of the time to the state
        // entered: of 0.5 seconds with an exit 0.2 away, the new state gets 0.3.
        const Exit exit = FindExit(seconds);
        Run(exit.seconds, exit.passes, raised);
        if (exit.transition == nullptr)
            return;
        Take(*exit.transition);
        seconds -= exit.seconds;
    }
}

void LayerPlayer::AddTo(AnimatedPose& pose) const
{
    for (size_t index = 0; index < _count; ++index)
    {
        const Playback& playback = _playbacks[index];
        const bool loops = _layer->State(playback.state).loops;
        // At 1.7 passes a looping state is at 0.7 of its clip, while one that does not loop rests
        // on its last moment.
        const auto phase = static_cast<float>(loops ? std::fmod(playback.passes, 1) : std::min(playback.passes, 1.0));
        const Mix mix = MixOf(playback);
        for (size_t side = 0; side < mix.motions.size(); ++side)
        {
            if (const AnimatorState::Motion* motion = mix.motions[side])
                pose.Add(*motion, phase * motion->clip->Length(), mix.shares[side] * WeightOf(index));
        }
    }
    pose.FinishLayer();
}

const std::string& LayerPlayer::StateName() const
{
    return (_layer->states.begin() + static_cast<ptrdiff_t>(Current().state))->first;
}

// Moves the rest to the front, so that index 0 is again the oldest. After dropping all of them
// there is no current state until Take adds one.
void LayerPlayer::DropOldest(size_t count)
{
    std::shift_left(_playbacks.begin(), _playbacks.begin() + _count, static_cast<ptrdiff_t>(count));
    _count -= count;
}

// Any-state transitions go before the state's own, and within each list the first that holds wins.
// Those of the state that have an 'exit' are left to FindExit.
const AnimatorTransition* LayerPlayer::FindImmediateTransition() const
{
    const size_t current = Current().state;
    const AnimatorState& state = _layer->State(current);
    for (const AnimatorTransition& transition : _layer->any)
    {
        // Only a trigger restarts the current state: a value that stays true would restart it for ever.
        const bool mayEnter = transition.to.index != current || transition.when.NeedTrigger();
        if (!state.locked && mayEnter && transition.when.Hold(_parameters))
            return &transition;
    }
    for (const AnimatorTransition& transition : state.transitions)
    {
        if (!transition.exit && transition.when.Hold(_parameters))
            return &transition;
    }
    return nullptr;
}

LayerPlayer::Exit LayerPlayer::FindExit(double within) const
{
    const Playback& current = Current();
    const AnimatorState& state = _layer->State(current.state);
    const double rate = MixOf(current).passesPerSecond;

    // Stands for playing out the whole time without a transition; an exit replaces it only if it
    // comes no later.
    Exit first{nullptr, current.passes + within * rate, within};
    for (const AnimatorTransition& transition : state.transitions)
    {
        if (!transition.exit || !transition.when.Hold(_parameters))
            continue;
        double passes = *transition.exit;
        // An exit already passed comes round again in a looping state: 0.75 at 2.9 passes becomes
        // 3.75. A state that does not loop leaves at once.
        if (passes < current.passes)
            passes = state.loops ? passes + std::ceil(current.passes - passes) : current.passes;
        // Between exits at the same moment the first listed wins, yet one that falls exactly at
        // the end of the time is still taken. At a rate of 0 only an exit at the present place
        // qualifies, and it takes no time.
        if (passes < first.passes || (passes == first.passes && first.transition == nullptr))
            first = {&transition, passes, rate > 0 ? std::min((passes - current.passes) / rate, within) : 0};
    }
    return first;
}

void LayerPlayer::Take(const AnimatorTransition& transition)
{
    transition.when.ConsumeTriggers(_parameters);
    // Without a fade the new state covers the others at once, so they all go. With a full row the
    // oldest makes room, which keeps the write below inside the array.
    if (transition.fade <= 0)
        DropOldest(_count);
    else if (_count == MostPlaybacks)
        DropOldest(1);
    _playbacks[_count++] = {.state = transition.to.index, .fade = transition.fade};
}

void LayerPlayer::Run(double seconds, double currentPasses, std::vector<RaisedAnimationEvent>& raised)
{
    // A state plays on until any later one has taken over whole.
    std::array<double, MostPlaybacks> spans{};
    double span = seconds;
    for (size_t index = _count; index-- > 0;)
    {
        Playback& playback = _playbacks[index];
        spans[index] = span;
        // Has to read the elapsed time before it grows. With 0.5 seconds to run and this fade 0.2
        // short of done, the playbacks before it move on by 0.2 only.
        span = std::clamp(playback.fade - playback.elapsed, 0.0, span);
        playback.elapsed += seconds;
    }

    const size_t current = _count - 1;
    for (size_t index = 0; index < current; ++index)
        MoveTo(index, _playbacks[index].passes + spans[index] * MixOf(_playbacks[index]).passesPerSecond, raised);
    // The place comes from FindExit instead of being worked out from the seconds, so the state
    // lands exactly on its exit.
    MoveTo(current, currentPasses, raised);

    // Finds the newest playback that has faded in whole; those before it have no weight left.
    // Index 0 ends the search whatever its share.
    size_t oldest = current;
    while (oldest > 0 && _playbacks[oldest].Share() < 1)
        --oldest;
    DropOldest(oldest);
}

void LayerPlayer::MoveTo(size_t index, double passes, std::vector<RaisedAnimationEvent>& raised)
{
    Playback& playback = _playbacks[index];
    // Starting from -1 lets the first move raise an event at time 0, which the test against 'from'
    // would otherwise leave out.
    const double from = std::exchange(playback.hasBegun, true) ? playback.passes : -1;
    playback.passes = passes;

    // The pass before is looked at too, since its last moment is this one's first.
    const bool loops = _layer->State(playback.state).loops;
    const auto firstPass = loops ? std::max<int64_t>(static_cast<int64_t>(from) - 1, 0) : 0;
    const auto lastPass = loops ? static_cast<int64_t>(passes) : 0;
    const Mix mix = MixOf(playback);
    for (int64_t pass = firstPass; pass <= lastPass; ++pass)
    {
        for (size_t side = 0; side < mix.motions.size() && mix.motions[side] != nullptr; ++side)
        {
            const AnimationClip& clip = *mix.motions[side]->clip;
            for (const AnimationEvent& event : clip.Events())
            {
                // The range leaves out its start and includes its end, so successive moves do not
                // raise a moment twice. Looping from 0.9 to 1.2, an event at 0.1 of the clip is
                // passed at 1.1, in pass 1.
                const double moment = static_cast<double>(pass) + event.time / clip.Length();
                if (moment > from && moment <= passes)
                    raised.push_back({&event, mix.shares[side] * WeightOf(index)});
            }
        }
    }
}

LayerPlayer::Mix LayerPlayer::MixOf(const Playback& playback) const
{
    const AnimatorState& state = _layer->State(playback.state);
    // With no clip to measure by, a pass lasts one second at speed 1, so an 'exit' of 2 means two
    // seconds.
    if (state.motions.empty())
        return {.passesPerSecond = state.speed};

    const float value = state.blend.IsSet() ? _parameters[state.blend.index] : 0;
    // For thresholds 0, 2 and 6 and a value of 3, low is 2, high is 6 and the share is 0.25.
    // Outside the thresholds both are the same motion.
    const auto above = std::ranges::upper_bound(state.motions, value, {}, &AnimatorState::Motion::threshold);
    const AnimatorState::Motion& low = above == state.motions.begin() ? *above : *(above - 1);
    const AnimatorState::Motion& high = above == state.motions.end() ? low : *above;
    const float share = InverseLerp(low.threshold, high.threshold, value);
    // Both clips are sampled at one phase, so they need a common length: 1 and 2 seconds at a
    // share of 0.25 give 1.25, or 0.8 passes per second at speed 1.
    const double length = Lerp(low.clip->Length(), high.clip->Length(), share);
    return {{&low, share > 0 ? &high : nullptr}, {1 - share, share}, state.speed / length};
}

// Each later playback covers its share of what lies before it, and the oldest counts as whole, so
// the weights add up to the layer's. Later shares of 0.5 and 0.25 give 0.375, 0.375 and 0.25.
float LayerPlayer::WeightOf(size_t index) const
{
    float weight = _layer->weight.IsSet() ? Clamp01(_parameters[_layer->weight.index]) : 1;
    if (index > 0)
        weight *= _playbacks[index].Share();
    for (size_t later = index + 1; later < _count; ++later)
        weight *= 1 - _playbacks[later].Share();
    return weight;
}

} // namespace Engine
