/*
 * Ties each channel of a controller to a transform, an object's activity, a component's field or a
 * parameter, and writes blended clip values there. Bindings are made once, in channel order, so
 * one index finds a channel's binding and its blend. While a pose is composed, Add sums weighted
 * samples, FinishLayer folds the sums into the values, and Apply hands these to Write. Transform
 * values are changes from the rest, the others are absolute.
 */
#include "Engine/Animation/AnimatedPose.h"

#include "Engine/Animation/IAnimatable.h"
#include "Engine/Content/Reader.h"
#include "Engine/Scene/GameObject.h"

#include <cstring>

namespace Engine
{

namespace
{

Vector4 Packed(Quaternion rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quaternion Unpacked(Vector4 value)
{
    // The constructor takes w first, while the vector holds it last.
    return {value.w, value.x, value.y, value.z};
}

// Looks up each step between slashes from the object that the step before found. An empty path
// gives the root, and a failed step gives null.
GameObject* FollowPath(GameObject& root, std::string_view path)
{
    GameObject* object = &root;
    while (object != nullptr && !path.empty())
    {
        const std::string_view step = path.substr(0, path.find('/'));
        object = object->FindDescendant(step);
        // For "Hips/Spine" this first removes 5 characters, the step and its slash. The last step
        // has no slash, so the minimum keeps the removal at 5 instead of 6.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
    }
    return object;
}

// Gives how many floats a field of this type holds. With 0 the type cannot be animated as numbers,
// and BindField returns an empty binding.
size_t NumbersIn(TypeId type)
{
    if (type == IdOf<Color>() || type == IdOf<Vector4>())
        return 4;
    if (type == IdOf<Vector3>())
        return 3;
    if (type == IdOf<Vector2>())
        return 2;
    return type == IdOf<float>() ? 1 : 0;
}

} // namespace

AnimatedPose::AnimatedPose(const AnimatorController& controller, GameObject& root, std::span<float> parameters)
{
    static_assert(sizeof(Binding) == 64, "a binding fills one cache line");
    for (const AnimationChannel& channel : controller.Channels())
    {
        // Added even when nothing is found for the channel, since Add and Apply use the channel's
        // index to find its binding.
        Binding& binding = _bindings.emplace_back();
        if (channel.kind == AnimationChannel::Kind::Parameter)
        {
            // The root's transform only stands for a living target; the value goes through the
            // field pointer into the caller's parameters. That storage must therefore not move or
            // go away while the pose exists.
            binding = {.target = root.GetTransform(),
                       .field = &parameters[controller.FindParameter(channel.name).value_or(0)],
                       .rest = Vector4(controller.Parameters().Find(channel.name)->initial),
                       .count = 1};
        }
        else if (GameObject* object = FollowPath(root, channel.path))
        {
            const bool isField = channel.kind == AnimationChannel::Kind::Field;
            binding = isField ? BindField(channel, *object) : BindObject(channel.kind, *object);
        }

        if (!binding.target)
            Log::Warning("{}: the controller '{}' finds nothing to animate at '{}' {} {}", root.Path(),
                         controller.AssetName(), channel.path, channel.component, channel.name);
    }
}

AnimatedPose::Binding AnimatedPose::BindObject(AnimationChannel::Kind kind, GameObject& object)
{
    Transform& transform = object.GetTransform();
    switch (kind)
    {
    case AnimationChannel::Kind::Rotation:
        return {.target = transform, .rest = Packed(transform.LocalRotation()), .sink = Sink::Rotation};
    case AnimationChannel::Kind::Position:
        return {.target = transform, .rest = Vector4(transform.LocalPosition(), 0), .sink = Sink::Position};
    case AnimationChannel::Kind::Scale:
        return {.target = transform, .rest = Vector4(transform.LocalScale(), 0), .sink = Sink::Scale};
    default:
        return {.target = transform, .rest = Vector4(object.IsActiveSelf() ? 1 : 0), .sink = Sink::Activity};
    }
}

AnimatedPose::Binding AnimatedPose::BindField(const AnimationChannel& channel, GameObject& object)
{
    auto* component = dynamic_cast<Component*>(Reader::FindPart(object, channel.component));
    if (component == nullptr)
        return {};
    // The cast to void* gives the address of the complete object, whichever base the pointer had.
    const TypeInfo::BoundField field = component->GetTypeInfo().FindField(dynamic_cast<void*>(component), channel.name);
    if (field.info == nullptr)
        return {};

    Binding binding{.target = component, .listener = dynamic_cast<IAnimatable*>(component), .field = field.value};
    if (field.info->codec->type == IdOf<bool>())
    {
        // "enabled" goes through SetEnabled when written; other bools are stored directly.
        binding.sink = channel.name == "enabled" ? Sink::Enabled : Sink::Switch;
        binding.rest.x = *static_cast<bool*>(field.value) ? 1 : 0;
        return binding;
    }
    binding.count = static_cast<unsigned char>(NumbersIn(field.info->codec->type));
    std::memcpy(&binding.rest, field.value, binding.count * sizeof(float));
    return binding.count > 0 ? binding : Binding();
}

AnimatedPose::Room AnimatedPose::sharedRoom;

// Room is taken like a stack. If an outer pose has 30 bindings, one composed during its Apply
// starts at blend 30, and the destructor sets the used count back to 30. Growing the vector may
// move it, so no pointer to blends may be kept across a nested composition.
AnimatedPose::Blending::Blending(AnimatedPose& pose) : _outer(sharedRoom.used)
{
    pose._firstBlend = sharedRoom.used;
    sharedRoom.used += pose._bindings.size();
    if (sharedRoom.blends.size() < sharedRoom.used)
        sharedRoom.blends.resize(sharedRoom.used);
}

AnimatedPose::Blending::~Blending()
{
    sharedRoom.used = _outer;
}

void AnimatedPose::SetToRest()
{
    Blend* blends = Blends();
    for (size_t index = 0; index < _bindings.size(); ++index)
    {
        const Binding& binding = _bindings[index];
        Blend& blend = blends[index];
        // Position starts at 0 and scale at 1, because Write adds the one to the rest and
        // multiplies the other with it.
        if (binding.sink == Sink::Rotation)
            blend.value = Packed({});
        else if (binding.sink == Sink::Position || binding.sink == Sink::Scale)
            blend.value = Vector4(binding.sink == Sink::Scale ? 1 : 0);
        else
            blend.value = binding.rest;
    }
}

// Adds a clip's samples to the sums of the current layer. Values 4 and 8 with weights 0.25 and
// 0.75 come to a sum of 7 and a weight of 1. FinishLayer must follow, or the sums would leak into
// whatever uses this room next.
void AnimatedPose::Add(const AnimatorState::Motion& motion, float time, float weight)
{
    // Adds nothing, and keeps the sums that the shared room holds between poses at 0.
    if (weight == 0)
        return;
    const std::span<const AnimationTrack> tracks = motion.clip->Tracks();
    Blend* blends = Blends();
    for (size_t index = 0; index < tracks.size(); ++index)
    {
        const size_t channel = motion.channels[index];
        Blend& blend = blends[channel];
        Vector4 value = tracks[index].Sample(time);
        if (_bindings[channel].sink == Sink::Rotation)
        {
            value = Packed(Euler(value));
            // A quaternion and its negative mean the same rotation, so the sample is turned to the
            // side of the sum; otherwise the two could cancel out.
            if (glm::dot(value, blend.sum) < 0)
                value = -value;
        }
        blend.sum += value * weight;
        blend.weight += weight;
    }
}

void AnimatedPose::FinishLayer()
{
    Blend* blends = Blends();
    for (size_t index = 0; index < _bindings.size(); ++index)
    {
        Blend& blend = blends[index];
        if (blend.weight == 0)
            continue;
        // A rotation and its negative are the same; only those on one side blend along the short way.
        const bool isRotation = _bindings[index].sink == Sink::Rotation;
        const bool opposed = isRotation && glm::dot(blend.value, blend.sum) < 0;
        // Earlier layers fill the missing weight: a sum of 3 at weight 0.6 over a former value of
        // 10 gives 3 + 10 * 0.4 = 7. Channels without weight were skipped above and keep their
        // value.
        blend.value = blend.sum + (opposed ? -blend.value : blend.value) * (1 - blend.weight);
        // A weighted sum of unit quaternions is generally shorter than 1.
        if (isRotation)
            blend.value = glm::normalize(blend.value);
        blend.sum = {};
        blend.weight = 0;
    }
}

void AnimatedPose::Apply() const
{
    for (size_t index = 0; index < _bindings.size(); ++index)
    {
        // Copied and found anew each time, as writing may put another pose together, which may move the shared room.
        const Vector4 value = Blends()[index].value;
        if (Component* target = _bindings[index].target.Get())
            Write(_bindings[index], value, *target);
    }
}

void AnimatedPose::Write(const Binding& binding, const Vector4& value, Component& target)
{
    // A blended switch goes with the larger share: on at 0.6 and off at 0.4 gives 0.6, which is
    // on.
    const bool isOn = value.x > 0.5f;
    bool changed = false;
    // A transform channel's target is the transform itself, so its object need not be fetched to find it.
    const auto transform = [&target]() -> Transform& { return static_cast<Transform&>(target); };
    switch (binding.sink)
    {
    case Sink::Rotation:
        // With the rest on the left, the change turns within the rest's own axes.
        transform().SetLocalRotation(Unpacked(binding.rest) * Unpacked(value));
        break;
    case Sink::Position:
        transform().SetLocalPosition(binding.rest + value);
        break;
    case Sink::Scale:
        transform().SetLocalScale(binding.rest * value);
        break;
    case Sink::Activity:
        target.GetGameObject().SetActive(isOn);
        break;
    case Sink::Enabled:
        target.SetEnabled(isOn);
        break;
    case Sink::Switch:
        changed = std::exchange(*static_cast<bool*>(binding.field), isOn) != isOn;
        break;
    case Sink::Numbers:
        changed = std::memcmp(binding.field, &value, binding.count * sizeof(float)) != 0;
        std::memcpy(binding.field, &value, binding.count * sizeof(float));
        break;
    }
    // Only the two direct writes to fields set this flag, so a listener hears nothing when the
    // value stayed the same.
    if (changed && binding.listener != nullptr)
        binding.listener->OnAnimated();
}

} // namespace Engine
