/*
 * Plays timed steps on transforms, one after another. The makers on `Tween` pack a target, a
 * duration and a function of progress; `Sequence` gathers them, and `Play` moves them into a
 * shared `PlayingSequence`. `TweenSystem` keeps that alive and advances it in the tween phase
 * until its steps run out or its owner or a target is gone. A handle holds only a weak reference,
 * so it goes quiet by itself.
 */
#include "Engine/Tweens/Tween.h"

#include "Engine/Core/Application.h"
#include "Engine/Paths/BezierPath.h"

namespace Engine
{

namespace
{

float Eased(Ease ease, float t)
{
    switch (ease)
    {
    case Ease::InSine:
        // Half way in time this has covered about 0.29 of the change.
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutQuad:
        // Half way in time this has covered 0.75 of the change.
        return t * (2 - t);
    case Ease::Linear:
        break;
    }
    return t;
}

} // namespace

class PlayingSequence
{
public:
    PlayingSequence(const Object& owner, std::vector<Tween> steps) : _owner(owner), _steps(std::move(steps)) {}

    const Object* Owner() const { return _owner.Get(); }
    bool IsPlaying() const { return _next < _steps.size() && _owner; }
    // Moves the index and leaves the steps in place, because a callback stored in one of them may
    // be what is calling this.
    void Kill() { _next = _steps.size(); }

    /// What a step leaves of the time goes to those after it, so a long frame skips nothing.
    void Advance(float seconds)
    {
        _elapsed += seconds;
        // With steps of 0.5, 0 and 1 seconds, a frame of 0.7 finishes the first, runs through the
        // second and applies the third at 0.2. A step of no length always ends in here, so the
        // division below never meets a zero.
        while (IsPlaying() && _elapsed >= _steps[_next]._seconds)
        {
            const Tween& step = _steps[_next];
            _elapsed -= step._seconds;
            // The index moves on before the callback runs, so a callback sees this step as done
            // and may kill the rest.
            FinishStep();
            if (step._callback)
                step._callback();
        }
        if (IsPlaying())
            Apply(Eased(_steps[_next]._ease, _elapsed / _steps[_next]._seconds));
    }

private:
    void FinishStep()
    {
        // Lands exactly on the end value, however the frames fell.
        Apply(1);
        _start.reset();
        // After a kill in `Apply` this goes one past the end, which `IsPlaying` still reads as
        // over.
        ++_next;
    }

    void Apply(float progress)
    {
        const Tween& step = _steps[_next];
        // A target that is gone ends the whole sequence, while an interval, which never had one,
        // just lets time pass.
        if (step._target.IsExpired())
            Kill();
        else if (Transform* target = step._target.Get())
        {
            // Taken at the first application and not when the tween was made, so a step starts
            // from where the earlier ones left the target.
            if (!_start)
                _start = {.position = target->Position(), .scale = target->LocalScale()};
            step._change(*target, *_start, progress);
        }
    }

    Ref<const Object> _owner;
    std::vector<Tween> _steps;
    size_t _next = 0;
    float _elapsed = 0; // within the step
    std::optional<Transform::Pose> _start;
};

class TweenSystem : public Object
{
public:
    TweenSystem() { Application::Current().On(Phase::Tweens).Subscribe(this, &TweenSystem::Advance); }

    void Add(std::shared_ptr<PlayingSequence> sequence) { _started.push_back(std::move(sequence)); }

private:
    void Advance()
    {
        // New sequences go to the back and are applied last, which is how the later of two wins.
        std::ranges::move(_started, std::back_inserter(_sequences));
        _started.clear();
        for (const auto& sequence : _sequences)
            Guarded(sequence->Owner(), [&] { sequence->Advance(Time::Delta()); });
        std::erase_if(_sequences, [](const auto& sequence) { return !sequence->IsPlaying(); });
    }

    std::vector<std::shared_ptr<PlayingSequence>> _sequences;
    /// Kept apart until the next pass, since a callback may start a sequence.
    std::vector<std::shared_ptr<PlayingSequence>> _started;
};

// A duration that is not above zero becomes 0, and the step then finishes in the first pass that
// reaches it.
Tween::Tween(Transform* target, float seconds, Ease ease, Change change)
    : _target(target), _seconds(seconds > 0 ? seconds : 0), _ease(ease), _change(std::move(change))
{
}

Tween Tween::MoveY(Transform& target, float y, float seconds, Ease ease)
{
    const auto change = [y](Transform& transform, const Transform::Pose& start, float progress)
    {
        // x and z are read afresh each time, so something else may move the target sideways
        // meanwhile.
        const Vector3 position = transform.Position();
        transform.SetPosition({position.x, Lerp(start.position.y, y, progress), position.z});
    };
    return {&target, seconds, ease, change};
}

Tween Tween::Scale(Transform& target, float scale, float seconds, Ease ease)
{
    const auto change = [scale](Transform& transform, const Transform::Pose& start, float progress)
    { transform.SetLocalScale(Lerp(start.scale, Vector3(scale), progress)); };
    return {&target, seconds, ease, change};
}

Tween Tween::Jump(Transform& target, Vector3 end, float height, float seconds)
{
    const auto change = [end, height](Transform& transform, const Transform::Pose& start, float progress)
    {
        // A parabola that is 0 at both ends: half way it is 4 * height * 0.25, the full height,
        // and at a quarter 0.75 of it.
        const float lift = 4 * height * progress * (1 - progress);
        transform.SetPosition(Lerp(start.position, end, progress) + Axis3::Up * lift);
    };
    return {&target, seconds, Ease::Linear, change};
}

Tween Tween::Path(Transform& target, std::span<const Vector3> points, float seconds, Ease ease)
{
    // The curve is built once, here. The start pose is ignored, so a target that is elsewhere
    // jumps to the path.
    auto change = [path = BezierPath(points)](Transform& transform, const Transform::Pose&, float progress)
    { transform.SetPosition(path.PointAt(progress)); };
    return {&target, seconds, ease, std::move(change)};
}

bool TweenHandle::IsPlaying() const
{
    const auto sequence = _sequence.lock();
    return sequence && sequence->IsPlaying();
}

void TweenHandle::Kill() const
{
    if (const auto sequence = _sequence.lock())
        sequence->Kill();
}

Sequence& Sequence::Append(Tween tween)
{
    _steps.push_back(std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // The empty change is never called, since `Apply` needs a target first.
    return Append({nullptr, seconds, Ease::Linear, nullptr});
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    // The callback rides on a step of no length, so it runs in the same pass in which the step
    // before it ends.
    AppendInterval(0);
    _steps.back()._callback = std::move(callback);
    return *this;
}

TweenHandle Sequence::Play(const Object& owner)
{
    // Leaves this sequence empty, so a second `Play` would not repeat the steps.
    auto sequence = std::make_shared<PlayingSequence>(owner, std::exchange(_steps, {}));
    TweenHandle handle;
    handle._sequence = sequence;
    GetSystem<TweenSystem>().Add(std::move(sequence));
    return handle;
}

} // namespace Engine
