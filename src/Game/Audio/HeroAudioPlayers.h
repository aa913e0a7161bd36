/*
 * Declares players that turn events of the hero and of the throwblade into sounds, each with its
 * own authored keys.
 */
#pragma once

#include "Game/Audio/AudioPlayer.h"
#include "Game/Audio/DeathCry.h"

// Declared outside the namespace because these classes are global; inside it, the same lines would
// declare different types.
class Player;
class PlayerMovement;
class Throwblade;

namespace Implementations::Audio
{

// The `DeathCry` base lets other code set the death sound without knowing this class.
class PlayerAudioPlayer : public SimpleAudioPlayer, public DeathCry
{
public:
    static void Describe(Type<PlayerAudioPlayer>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void HandleTeleport() const { PlayKey(_playerTeleportKeyProvider); }
    void HandleDeath() const;

    Ref<Player> _player;
    Ref<PlayerMovement> _playerMovement;
    AudioKey _playerTeleportKeyProvider;
    AudioKey _playerDeathKeyProvider;
};

class ThrowbladeAudioPlayer : public SimpleAudioPlayer
{
public:
    static void Describe(Type<ThrowbladeAudioPlayer>& type);

protected:
    // A derived player can change what is heard here while the subscriptions stay in this class.
    virtual void HandleThrow() { PlayKey(_throwbladeThrewKeyProvider); }
    virtual void HandleEnvironmentHit() { PlayKey(_throwbladeEnvironmentHitKeyProvider); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Throwblade> _throwblade;
    AudioKey _throwbladeThrewKeyProvider;
    AudioKey _throwbladeEnvironmentHitKeyProvider;
};

} // namespace Implementations::Audio
