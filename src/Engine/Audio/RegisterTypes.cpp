/*
 * Adds the audio clip and audio source types to the registry.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/Audio/AudioSource.h"

void RegisterEngineAudioTypes(Engine::TypeRegistry& types)
{
    types.Add<Engine::AudioClip>();
    types.Add<Engine::AudioSource>();
}
