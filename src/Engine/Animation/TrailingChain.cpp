/*
 * Turns a line of bones so that each link's tip chases a wanted place in the world. Awake walks
 * the first children and records their rest pose, OnEnable has the old tips ignored, and
 * LateUpdate works from the top link down, because a bone's position depends on the turned ones
 * above it. The world-space tips kept between frames are what makes the links lag.
 */
#include "Engine/Animation/TrailingChain.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/GameObject.h"

namespace Engine
{

void TrailingChain::Describe(Type<TrailingChain>& type)
{
    type.Field("stiffness", &TrailingChain::_stiffness)
        .Field("droop", &TrailingChain::_droop)
        .Field("flutter", &TrailingChain::_flutter)
        .Field("frequency", &TrailingChain::_frequency)
        .Field("waveLag", &TrailingChain::_waveLag);
}

void TrailingChain::Awake()
{
    for (const GameObject* object = &GetGameObject(); object != nullptr;)
    {
        const GameObject* next = object->Children().empty() ? nullptr : object->Children().front().get();
        // The last link is taken to be as long as the one before it.
        const Vector3 localTip = (next != nullptr ? next : object)->GetTransform().LocalPosition();
        _links.push_back({object->GetTransform(), object->GetTransform().LocalRotation(), localTip});
        object = next;
    }
}

void TrailingChain::OnEnable()
{
    _isPlaced = false;
}

void TrailingChain::LateUpdate()
{
    // Drawn poses are followed, or the steps of the physics would shake the chain.
    const Vector3 position = GetTransform().DrawnPose().position;
    const Vector3 toDrawn = position - GetTransform().Position();
    // The exponential keeps the lag alike at different frame rates: at stiffness 14 and 1/60 s a
    // tip covers about 21% of its gap. The first frame after enabling takes 1 and snaps, as the
    // old tips are stale.
    const float pull = std::exchange(_isPlaced, true) ? 1 - std::exp(-_stiffness * Time::Delta()) : 1;
    auto phase = static_cast<float>(std::fmod(Time::Now() * _frequency, 1)) * 2 * Pi;

    for (Link& link : _links)
    {
        if (!link.bone)
            return;
        Transform& bone = *link.bone;
        // Starting from rest keeps last frame's turn from adding up.
        bone.SetLocalRotation(link.rest);
        const Vector3 start = bone.Position() + toDrawn;
        const Vector3 atRest = bone.TransformPoint(link.localTip) - bone.Position();
        const float length = glm::length(atRest);

        const Vector3 wave = bone.Up() * std::sin(phase) + bone.Right() * (0.5f * std::cos(phase));
        const Vector3 wanted = Normalized(Normalized(atRest) - Axis3::Up * _droop + wave * _flutter);
        // Mixing two tips changes the link's length, so only the direction is kept.
        const Vector3 direction = Normalized(Lerp(link.tip, start + wanted * length, pull) - start);
        link.tip = start + direction * length;
        bone.SetRotation(FromToRotation(atRest, direction) * bone.Rotation());
        phase -= glm::radians(_waveLag);
    }
}

} // namespace Engine
