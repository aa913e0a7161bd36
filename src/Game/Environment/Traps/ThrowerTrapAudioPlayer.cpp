/*
 * Plays a sound for each of three events of a thrower trap: preparing, attacking and dying. Awake
 * makes the subscriptions, and each key provider is read only when its event fires.
 */
#include "Game/Environment/Traps/ThrowerTrapAudioPlayer.h"

namespace Implementations::Audio
{

void ThrowerTrapAudioPlayer::Describe(Type<ThrowerTrapAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>()
        .Field("_trap", &ThrowerTrapAudioPlayer::_trap, Required)
        .Field("_attackKeyProvider", &ThrowerTrapAudioPlayer::_attackKeyProvider)
        .Field("_preparingKeyProvider", &ThrowerTrapAudioPlayer::_preparingKeyProvider)
        .Field("_deathKeyProvider", &ThrowerTrapAudioPlayer::_deathKeyProvider);
}

void ThrowerTrapAudioPlayer::Awake()
{
    // The lambda supplies the key that PlayKey needs, since the event itself does not carry one.
    _trap->OnAttack.Subscribe(this, [this] { PlayKey(_attackKeyProvider); });
    _trap->OnPrepare.Subscribe(this, [this] { PlayKey(_preparingKeyProvider); });
    _trap->OnDead.Subscribe(this, [this] { PlayKey(_deathKeyProvider); });
}

} // namespace Implementations::Audio
