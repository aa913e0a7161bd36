/*
 * Registers the island's audio players, the general unit player as well as its enemy variant, so
 * that content can attach either to an object.
 */
#include "ArcadeIdle/RegisterTypes.h"

#include "ArcadeIdle/Audio/AudioPlayers.h"

void RegisterArcadeAudioTypes(TypeRegistry& types)
{
    namespace Audio = Implementations::Arcade::Audio;
    types.Add<Audio::CommonEnemyAudioPlayer>();
    types.Add<Audio::DestroyableAudioPlayer>();
    types.Add<Audio::DiscoverableAudioPlayer>();
    types.Add<Audio::FootstepAudioPlayer>();
    types.Add<Audio::PlayerAudioPlayer>();
    types.Add<Audio::PurchasableDiscoverAudioPlayer>();
    types.Add<Audio::UnitAudioPlayer>();
}
