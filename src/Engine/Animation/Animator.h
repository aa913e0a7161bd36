#pragma once

#include "Engine/Animation/AnimatedPose.h"
#include "Engine/Animation/FootLock.h"
#include "Engine/Animation/LayerPlayer.h"
#include "Engine/Animation/LimbIK.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine
{

enum class IKGoal
{
    LeftHand,
    RightHand
};

/// Plays a controller on its object and those below, which clips name. Disabled, it holds its place and writes
/// nothing. When its object is deactivated, it goes back to its first state and forgets its triggers.
class Animator : public Component
{
public:
    static void Describe(Type<Animator>& type);

    /// Null when there is none.
    const AnimatorController* Controller() const { return _controller; }
    /// Puts everything back to rest and starts afresh, finding the objects that clips name anew.
    void SetController(const AnimatorController* controller);
    void SetSpeed(float speed) { _speed = speed; }

    /// A name that the controller lacks, or has as another kind, is logged once; it reads as 0.
    float GetFloat(std::string_view name);
    void SetFloat(std::string_view name, float value);
    /// Moves part of the way; `dampTime` is about how many seconds the parameter lags behind.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// The state that is playing or fading in; empty without a controller.
    std::string_view StateName(size_t layer = 0);

    /// In world space. Goals and weights hold until changed.
    void SetIKPosition(IKGoal goal, Vector3 position) { _arms.at(static_cast<size_t>(goal)).goal = position; }
    void SetIKPositionWeight(IKGoal goal, float weight) { _arms.at(static_cast<size_t>(goal)).weight = weight; }

    /// The IK pass: raised each frame after the clips have posed the bones, before the hands reach for their goals.
    Event<> OnAnimatorIK;

private:
    friend class AnimationSystem;

    void OnEnable() override;
    void OnDisable() override;

    void Prepare();
    void Rewind();
    float* FindParameter(std::string_view name, AnimatorParameter::Kind kind);
    void SetParameter(std::string_view name, AnimatorParameter::Kind kind, float value);
    float GetParameter(std::string_view name, AnimatorParameter::Kind kind);
    void FireTrigger(const std::string& name) { SetTrigger(name); }
    void Step(std::vector<RaisedAnimationEvent>& raised);
    bool IsOutOfView() const;
    void Deliver(const AnimationEvent& event);

    const AnimatorController* _controller = nullptr;
    float _speed = 1;
    float _viewMargin = 0; // if above 0: this many screens out of view, states and events go on but the pose rests
    bool _unscaledTime = false;

    std::vector<float> _parameters;
    std::vector<LayerPlayer> _layers;
    std::optional<AnimatedPose> _pose;
    std::array<LimbIK, 2> _arms;
    bool _plantFeet = false; // for a two-legged character that walks on the ground at its origin
    std::array<FootLock, 2> _feet;
    std::vector<std::string> _unknownParameters;
    ActiveList<Animator>::Entry _entry;
};

} // namespace Engine
