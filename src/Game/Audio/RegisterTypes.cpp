/*
 * Adds the audio configuration, installers, sound sources, key providers and general players,
 * together with the hero's and the throwblade's, to the type registry.
 */
#include "Game/RegisterTypes.h"

#include "Game/Audio/AudioPlayer.h"
#include "Game/Audio/HeroAudioPlayers.h"

void RegisterAudioTypes(TypeRegistry& types)
{
    using namespace Implementations::Audio;
    types.Add<AudioConfig>();
    types.Add<AudioManagerInstaller>();
    types.Add<AudioManagerSceneInstaller>();
    types.Add<SimpleAudioProvider>();
    types.Add<FadeAudioProvider>();
    types.Add<ConstantAudioKeyProvider>();
    types.Add<RandomizedAudioKeyProvider>();
    types.Add<SimpleAudioPlayer>();
    types.Add<AutoAudioPlayer>();
    types.Add<RapidAudioPlayer>();
    types.Add<ButtonsAudioPlayer>();
    // The full name stays unambiguous even if a global class shares its last part.
    types.Add<Implementations::Audio::PlayerAudioPlayer>();
    types.Add<Implementations::Audio::ThrowbladeAudioPlayer>();
}
