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
    return {value.w, value.x, value.y, value.z};
}

GameObject* FollowPath(GameObject& root, std::string_view path)
{
    GameObject* object = &root;
    while (object != nullptr && !path.empty())
    {
        const std::string_view step = path.substr(0, path.find('/'));
        object = object->FindDescendant(step);
        path.remove_prefix(std::min(step.size() + 1, path.size()));
    }
    return object;
}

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
    for (const AnimationChannel& channel : controller.Channels())
    {
        Binding& binding = _bindings.emplace_back();
        if (channel.kind == AnimationChannel::Kind::Parameter)
        {
            binding = {.target = root.GetTransform(),
                       .field = &parameters[controller.FindParameter(channel.name).value_or(0)],
                       .count = 1,
                       .rest = Vector4(controller.Parameters().Find(channel.name)->initial)};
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
        return {.sink = Sink::Rotation, .target = transform, .rest = Packed(transform.LocalRotation())};
    case AnimationChannel::Kind::Position:
        return {.sink = Sink::Position, .target = transform, .rest = Vector4(transform.LocalPosition(), 0)};
    case AnimationChannel::Kind::Scale:
        return {.sink = Sink::Scale, .target = transform, .rest = Vector4(transform.LocalScale(), 0)};
    default:
        return {.sink = Sink::Activity, .target = transform, .rest = Vector4(object.IsActiveSelf() ? 1 : 0)};
    }
}

AnimatedPose::Binding AnimatedPose::BindField(const AnimationChannel& channel, GameObject& object)
{
    auto* component = dynamic_cast<Component*>(Reader::FindPart(object, channel.component));
    if (component == nullptr)
        return {};
    const TypeInfo::BoundField field = component->GetTypeInfo().FindField(dynamic_cast<void*>(component), channel.name);
    if (field.info == nullptr)
        return {};

    Binding binding{.target = component, .listener = dynamic_cast<IAnimatable*>(component), .field = field.value};
    if (field.info->codec->type == IdOf<bool>())
    {
        binding.sink = channel.name == "enabled" ? Sink::Enabled : Sink::Switch;
        binding.rest.x = *static_cast<bool*>(field.value) ? 1 : 0;
        return binding;
    }
    binding.count = NumbersIn(field.info->codec->type);
    std::memcpy(&binding.rest, field.value, binding.count * sizeof(float));
    return binding.count > 0 ? binding : Binding();
}

void AnimatedPose::SetToRest()
{
    for (Binding& binding : _bindings)
    {
        if (binding.sink == Sink::Rotation)
            binding.value = Packed({});
        else if (binding.sink == Sink::Position || binding.sink == Sink::Scale)
            binding.value = Vector4(binding.sink == Sink::Scale ? 1 : 0);
        else
            binding.value = binding.rest;
    }
}

void AnimatedPose::Add(const AnimatorState::Motion& motion, float time, float weight)
{
    const std::span<const AnimationTrack> tracks = motion.clip->Tracks();
    for (size_t index = 0; index < tracks.size(); ++index)
    {
        Binding& binding = _bindings[motion.channels[index]];
        Vector4 value = tracks[index].Sample(time);
        if (binding.sink == Sink::Rotation)
        {
            value = Packed(Euler(value));
            if (glm::dot(value, binding.sum) < 0)
                value = -value;
        }
        binding.sum += value * weight;
        binding.weight += weight;
    }
}

void AnimatedPose::FinishLayer()
{
    for (Binding& binding : _bindings)
    {
        if (binding.weight == 0)
            continue;
        // A rotation and its negative are the same; only those on one side blend along the short way.
        const bool opposed = binding.sink == Sink::Rotation && glm::dot(binding.value, binding.sum) < 0;
        binding.value = binding.sum + (opposed ? -binding.value : binding.value) * (1 - binding.weight);
        if (binding.sink == Sink::Rotation)
            binding.value = glm::normalize(binding.value);
        binding.sum = {};
        binding.weight = 0;
    }
}

void AnimatedPose::Apply() const
{
    for (const Binding& binding : _bindings)
    {
        if (Component* target = binding.target.Get())
            Write(binding, *target);
    }
}

void AnimatedPose::Write(const Binding& binding, Component& target)
{
    const bool isOn = binding.value.x > 0.5f;
    bool changed = false;
    switch (binding.sink)
    {
    case Sink::Rotation:
        target.GetTransform().SetLocalRotation(Unpacked(binding.rest) * Unpacked(binding.value));
        break;
    case Sink::Position:
        target.GetTransform().SetLocalPosition(binding.rest + binding.value);
        break;
    case Sink::Scale:
        target.GetTransform().SetLocalScale(binding.rest * binding.value);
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
        changed = std::memcmp(binding.field, &binding.value, binding.count * sizeof(float)) != 0;
        std::memcpy(binding.field, &binding.value, binding.count * sizeof(float));
        break;
    }
    if (changed && binding.listener != nullptr)
        binding.listener->OnAnimated();
}

} // namespace Engine
