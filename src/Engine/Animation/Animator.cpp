/*
 * Plays a controller on a game object. In the animation phase a system steps the enabled
 * animators: each advances its layers, composes the pose, then applies foot locks, the IK callback
 * and the arms. Events raised on the way are gathered and delivered only after the step.
 * Parameters and layers are made on first need, by a step or by an access from outside, and the
 * pose, which points into the parameters, at the first step after that.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"

namespace Engine
{

using ParameterKind = AnimatorParameter::Kind;

class AnimationSystem : public Object
{
public:
    AnimationSystem() { Application::Current().On(Phase::Animation).Subscribe(this, &AnimationSystem::Step); }

    ActiveList<Animator> animators;

private:
    void Step()
    {
        animators.ForEach([this](Animator& animator) { Guarded(&animator, [&] { StepOne(animator); }); });
    }

    void StepOne(Animator& animator)
    {
        // The list is shared by the animators, so it is emptied before each one.
        _raised.clear();
        animator.Step(_raised);
        for (const RaisedAnimationEvent& raised : _raised)
        {
            // What an earlier event has stopped would not have reached this one in shorter frames.
            if (!animator.IsActiveAndEnabled())
                return;
            // Copied, because the clip's own event is shared and constant, while the weight
            // differs each time it is raised.
            _event = *raised.event;
            _event.clipWeight = raised.weight;
            animator.Deliver(_event);
        }
    }

    std::vector<RaisedAnimationEvent> _raised;
    AnimationEvent _event;
};

namespace
{

// Picks the part of the event that the action can take, trying the whole event first. Null means
// that no part fits; Deliver then calls the action only if it takes no parameters.
const void* ArgumentFor(const ActionCall& action, const AnimationEvent& event)
{
    if (action.Takes(IdOf<AnimationEvent>()))
        return &event;
    if (action.Takes(IdOf<std::string>()))
        return &event.stringParameter;
    if (action.Takes(IdOf<int>()))
        return &event.intParameter;
    return action.Takes(IdOf<float>()) ? &event.floatParameter : nullptr;
}

} // namespace

void Animator::Describe(Type<Animator>& type)
{
    type.Field("controller", &Animator::_controller)
        .Field("speed", &Animator::_speed)
        .Field("unscaledTime", &Animator::_unscaledTime)
        .Field("viewMargin", &Animator::_viewMargin)
        .Field("plantFeet", &Animator::_plantFeet)
        .Action("SetTrigger", &Animator::FireTrigger);
}

// Takes the old controller's effects off before the new one is set. Corrections to the limbs are
// undone first, then composing without layers writes the rest back, so that the next pose reads
// that as its rest and not the last animated frame.
void Animator::SetController(const AnimatorController* controller)
{
    for (LimbIK& arm : _arms)
        arm.Undo();
    for (FootLock& foot : _feet)
        foot.Undo();
    if (_pose)
        _pose->Compose([] {});
    // The pose goes before the parameters, since its bindings point into them.
    _pose.reset();
    _layers.clear();
    _parameters.clear();
    _controller = controller;
}

float Animator::GetFloat(std::string_view name)
{
    return GetParameter(name, ParameterKind::Float);
}

void Animator::SetFloat(std::string_view name, float value)
{
    SetParameter(name, ParameterKind::Float, value);
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime)
{
    // Closes a share of the gap that depends on the time passed: with both times at 0.1, a value
    // of 0 heading for 1 reaches about 0.63. Splitting the same time over more frames gives the
    // same result. A damp time of 0 or less sets the value at once.
    SetFloat(name, dampTime > 0 ? Lerp(GetFloat(name), value, 1 - std::exp(-deltaTime / dampTime)) : value);
}

void Animator::SetInteger(std::string_view name, int value)
{
    SetParameter(name, ParameterKind::Integer, static_cast<float>(value));
}

void Animator::SetBool(std::string_view name, bool value)
{
    SetParameter(name, ParameterKind::Bool, value ? 1 : 0);
}

void Animator::SetTrigger(std::string_view name)
{
    SetParameter(name, ParameterKind::Trigger, 1);
}

void Animator::ResetTrigger(std::string_view name)
{
    SetParameter(name, ParameterKind::Trigger, 0);
}

std::string_view Animator::StateName(size_t layer)
{
    Prepare();
    return layer < _layers.size() ? _layers[layer].StateName() : std::string_view();
}

void Animator::OnEnable()
{
    GetSystem<AnimationSystem>().animators.Add(*this, _entry);
}

void Animator::OnDisable()
{
    _entry.Leave();
    // Playback starts over only when the object itself went inactive; disabling just this
    // component keeps the layers where they are. Existing layers also imply a controller, which
    // Rewind needs.
    if (!GetGameObject().IsActiveInHierarchy() && !_layers.empty())
        Rewind();
    for (FootLock& foot : _feet)
        foot.Release();
}

// Returns early once layers exist, so any method that needs parameters or layers can call it
// first.
void Animator::Prepare()
{
    if (_controller == nullptr || !_layers.empty())
        return;
    // All parameters must be in place before layers are built from them or the pose points at
    // them, as growing the vector could move them.
    for (const auto& [name, parameter] : _controller->Parameters())
        _parameters.push_back(parameter.initial);
    Rewind();
}

// Builds the layers anew and clears pending triggers, but leaves the other parameters at their
// current values. Parameters are matched by position, so _parameters must keep the controller's
// order.
void Animator::Rewind()
{
    for (size_t index = 0; const auto& [name, parameter] : _controller->Parameters())
    {
        if (parameter.kind == ParameterKind::Trigger)
            _parameters[index] = 0;
        ++index;
    }
    _layers.clear();
    for (const AnimatorLayer& layer : _controller->Layers())
        _layers.emplace_back(layer, _parameters);
}

float* Animator::FindParameter(std::string_view name, ParameterKind kind)
{
    if (_controller == nullptr)
        return nullptr;
    Prepare();
    for (size_t index = 0; const auto& [known, parameter] : _controller->Parameters())
    {
        // A trigger is a bool that a transition clears, and may be set as one.
        const bool triggerAsBool = parameter.kind == ParameterKind::Trigger && kind == ParameterKind::Bool;
        if ((parameter.kind == kind || triggerAsBool) && known == name)
            return &_parameters[index];
        ++index;
    }
    // Each unknown name is logged once, as callers may ask for it every frame.
    if (std::ranges::find(_unknownParameters, name) == _unknownParameters.end())
    {
        _unknownParameters.emplace_back(name);
        Log::Warning("{}: the controller '{}' has no parameter '{}' of that kind", GetGameObject().Path(),
                     _controller->AssetName(), name);
    }
    return nullptr;
}

void Animator::SetParameter(std::string_view name, ParameterKind kind, float value)
{
    // Infinite or NaN values are dropped, and the parameter keeps what it had.
    if (float* parameter = FindParameter(name, kind); parameter != nullptr && std::isfinite(value))
        *parameter = value;
}

float Animator::GetParameter(std::string_view name, ParameterKind kind)
{
    const float* parameter = FindParameter(name, kind);
    return parameter != nullptr ? *parameter : 0;
}

void Animator::Step(std::vector<RaisedAnimationEvent>& raised)
{
    if (_controller == nullptr)
        return;
    Prepare();
    // Last frame's corrections come off first, even when the pose is then skipped for being out of
    // view.
    for (LimbIK& arm : _arms)
        arm.Undo();
    for (FootLock& foot : _feet)
        foot.Undo();
    if (!_pose)
    {
        _pose.emplace(*_controller, GetGameObject(), _parameters);
        if (_plantFeet)
        {
            _feet[0].Bind(GetGameObject(), "LeftFoot");
            _feet[1].Bind(GetGameObject(), "RightFoot");
        }
    }

    const float seconds = _speed * (_unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    // Negative or non-finite time counts as 0, so playback never runs backwards.
    for (LayerPlayer& layer : _layers)
        layer.Advance(std::isfinite(seconds) && seconds > 0 ? seconds : 0, raised);
    // Layers have advanced by now, so state changes and events go on out of view; only the writing
    // of the pose and the corrections are saved.
    if (IsOutOfView())
        return;

    _pose->Compose(
        [this]
        {
            for (const LayerPlayer& layer : _layers)
                layer.AddTo(*_pose);
        });

    if (_plantFeet)
    {
        for (FootLock& foot : _feet)
            foot.Solve(GetGameObject(), seconds);
    }
    // Listeners run after the pose is written and before the arms are solved, so arm goals set
    // here count in this frame.
    Guarded(this, [this] { OnAnimatorIK.Invoke(); });
    _arms[static_cast<size_t>(IKGoal::LeftHand)].Solve(GetGameObject(), "LeftHand");
    _arms[static_cast<size_t>(IKGoal::RightHand)].Solve(GetGameObject(), "RightHand");
}

bool Animator::IsOutOfView() const
{
    const Camera* camera = _viewMargin > 0 ? Camera::Main() : nullptr;
    if (camera == nullptr)
        return false;
    const Vector3 point = camera->WorldToViewportPoint(GetTransform().Position());
    // The view spans 0 to 1 on both axes. With a margin of 0.2 the limit is 0.7 from the centre,
    // so a point at x = 1.3 is out and one at 1.1 is still in.
    return std::max(std::abs(point.x - 0.5f), std::abs(point.y - 0.5f)) > 0.5f + _viewMargin;
}

void Animator::Deliver(const AnimationEvent& event)
{
    // By index, since a receiver may add components.
    for (size_t index = 0; index < GetGameObject().Components().size(); ++index) // NOLINT(modernize-loop-convert)
    {
        Component& receiver = *GetGameObject().Components()[index];
        const ActionCall* action = receiver.GetTypeInfo().FindAction(event.functionName);
        if (action == nullptr)
            continue;
        // Every component with an action of that name gets the call, except where the action wants
        // a parameter that the event cannot supply.
        if (const void* argument = ArgumentFor(*action, event); argument != nullptr || action->ParameterCount() == 0)
            Guarded(&receiver, [&] { action->Call(receiver, argument); });
    }
}

} // namespace Engine
