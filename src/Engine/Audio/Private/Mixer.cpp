/*
 * Plays decoded clips on SDL_mixer channels and hands out voices, each naming a channel and its
 * serial at the start. Start raises the serial of the channel it takes, so calls with an older
 * voice no longer match and are dropped. Clips are decoded on first use and kept by address until
 * the destructor frees them.
 */
#include "Engine/Audio/Private/Mixer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"

#include <SDL.h>

namespace Engine
{

namespace
{

constexpr int SampleRate = 44100;
/// About 12 ms: short enough for a sound to feel part of the touch.
constexpr int BufferSamples = 512;

} // namespace

Mixer::~Mixer()
{
    if (!_open)
        return;
    Mix_HaltChannel(-1);
    for (const auto& [clip, chunk] : _decoded)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Open()
{
    _open = _open || Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0;
    if (_open)
        Mix_AllocateChannels(ChannelCount);
    else
        Log::Warning("No sound device, so the game is silent: {}", Mix_GetError());
}

Voice Mixer::Start(const AudioClip& clip, float volume, bool loop)
{
    Mix_Chunk* chunk = _open ? Decoded(clip) : nullptr;
    const int free = chunk != nullptr ? Mix_GroupAvailable(-1) : -1;
    if (free < 0)
        return {};
    Channel& channel = _channels.at(static_cast<size_t>(free));
    // This also clears the last sound's pause mark. A serial of 3 becomes 4, and a voice that
    // still holds 3 goes stale.
    channel = {.serial = channel.serial + 1};
    const Voice voice{free, channel.serial};
    // Set before playing, or the sound would start at the volume the channel had last.
    SetVolume(voice, volume);
    Mix_PlayChannel(free, chunk, loop ? -1 : 0);
    return voice;
}

void Mixer::SetVolume(Voice voice, float volume) const
{
    if (IsCurrent(voice))
        Mix_Volume(voice.channel, RoundToInt(volume * MIX_MAX_VOLUME));
}

void Mixer::SetPaused(Voice voice, bool paused)
{
    if (!IsCurrent(voice))
        return;
    _channels.at(static_cast<size_t>(voice.channel)).paused = paused;
    (paused ? Mix_Pause : Mix_Resume)(voice.channel);
}

void Mixer::Halt(Voice voice) const
{
    if (IsCurrent(voice))
        Mix_HaltChannel(voice.channel);
}

void Mixer::SetSuspended(bool suspended) const
{
    // Coming back resumes only the channels that were not paused on their own.
    for (int channel = 0; _open && channel < ChannelCount; ++channel)
        (suspended || _channels.at(static_cast<size_t>(channel)).paused ? Mix_Pause : Mix_Resume)(channel);
}

bool Mixer::IsCurrent(Voice voice) const
{
    return voice.channel >= 0 && _channels.at(static_cast<size_t>(voice.channel)).serial == voice.serial;
}

Mix_Chunk* Mixer::Decoded(const AudioClip& clip)
{
    const auto [entry, isNew] = _decoded.try_emplace(&clip);
    // A failed decode stays in the map as null, so it is neither tried nor logged again.
    if (isNew)
    {
        const std::string& bytes = clip.EncodedBytes();
        entry->second = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (entry->second == nullptr)
            Log::Error("Cannot decode the sound {}: {}", clip.AssetName(), Mix_GetError());
    }
    return entry->second;
}

} // namespace Engine
