/*
 * Ties breakage sounds to the enabled state of the players: OnEnable subscribes to OnDestroyed and
 * OnDisable takes the subscription back, so a disabled player does not answer a break. The second
 * player does this for each entry of a list.
 */
#include "Game/Environment/Props/DestroyableAudioPlayers.h"

namespace Implementations::Audio
{

void DestroyableAudioPlayer::Describe(Type<DestroyableAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>().Field("_destroyable", &DestroyableAudioPlayer::_destroyable, Required);
}

void DestroyableAudioPlayer::OnEnable()
{
    _destroyable->OnDestroyed.Subscribe(this, &DestroyableAudioPlayer::HandleDestroying);
}

void DestroyableAudioPlayer::OnDisable()
{
    // The Ref can be empty by now, for instance when the destroyable was removed first.
    if (_destroyable)
        _destroyable->OnDestroyed.Unsubscribe(this);
}

void MultiDestroyableAudioPlayer::Describe(Type<MultiDestroyableAudioPlayer>& type)
{
    type.Base<RapidAudioPlayer>().Field("_destroyable", &MultiDestroyableAudioPlayer::_destroyable, Required);
}

void MultiDestroyableAudioPlayer::OnEnable()
{
    for (const Ref<IDestroyable>& destroyable : _destroyable)
        destroyable->OnDestroyed.Subscribe(this, &MultiDestroyableAudioPlayer::Play);
}

void MultiDestroyableAudioPlayer::OnDisable()
{
    for (const Ref<IDestroyable>& destroyable : _destroyable)
    {
        if (destroyable)
            destroyable->OnDestroyed.Unsubscribe(this);
    }
}

} // namespace Implementations::Audio
