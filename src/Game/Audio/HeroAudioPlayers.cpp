/*
 * Plays the sounds of the hero and of the throwblade when their events fire. Both players
 * subscribe on enabling and unsubscribe on disabling, so switching one off and on again does not
 * double its sounds. The handlers play authored keys, except that a death uses the inherited
 * `deathKey` when it is set.
 */
#include "Game/Audio/HeroAudioPlayers.h"

#include "Game/Units/Player/Player.h"
#include "Game/Units/Player/PlayerMovement.h"

namespace Implementations::Audio
{

void PlayerAudioPlayer::Describe(Type<PlayerAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>()
        .Field("_player", &PlayerAudioPlayer::_player, Required)
        .Field("_playerMovement", &PlayerAudioPlayer::_playerMovement, Required)
        .Field("_playerTeleportKeyProvider", &PlayerAudioPlayer::_playerTeleportKeyProvider)
        .Field("_playerDeathKeyProvider", &PlayerAudioPlayer::_playerDeathKeyProvider);
}

void PlayerAudioPlayer::OnEnable()
{
    _playerMovement->OnTeleported.Subscribe(this, &PlayerAudioPlayer::HandleTeleport);
    _player->OnDeath.Subscribe(this, &PlayerAudioPlayer::HandleDeath);
}

void PlayerAudioPlayer::OnDisable()
{
    _playerMovement->OnTeleported.Unsubscribe(this);
    _player->OnDeath.Unsubscribe(this);
}

void PlayerAudioPlayer::HandleDeath() const
{
    // The key is read at each death, so a change counts from the next one without a new
    // subscription. It is plain text and not an `AudioKey`, so it goes straight to the manager,
    // which must have been injected.
    if (deathKey.empty())
        PlayKey(_playerDeathKeyProvider);
    else
        Manager().Play(deathKey);
}

void ThrowbladeAudioPlayer::Describe(Type<ThrowbladeAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>()
        .Field("_throwblade", &ThrowbladeAudioPlayer::_throwblade, Required)
        .Field("_throwbladeThrewKeyProvider", &ThrowbladeAudioPlayer::_throwbladeThrewKeyProvider)
        .Field("_throwbladeEnvironmentHitKeyProvider", &ThrowbladeAudioPlayer::_throwbladeEnvironmentHitKeyProvider);
}

void ThrowbladeAudioPlayer::OnEnable()
{
    // These handlers are virtual, so an override in a derived player is what the event calls.
    _throwblade->OnThrew.Subscribe(this, &ThrowbladeAudioPlayer::HandleThrow);
    _throwblade->OnEnvironmentHit.Subscribe(this, &ThrowbladeAudioPlayer::HandleEnvironmentHit);
}

void ThrowbladeAudioPlayer::OnDisable()
{
    _throwblade->OnThrew.Unsubscribe(this);
    _throwblade->OnEnvironmentHit.Unsubscribe(this);
}

} // namespace Implementations::Audio
