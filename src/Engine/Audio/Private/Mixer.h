#pragma once

#include "Engine/Audio/AudioSource.h"

#include <SDL_mixer.h>

#include <array>
#include <map>

namespace Engine
{

/// The sound device. Until it is open, and for a stale voice, every call does nothing.
/// Decoded clips stay for as long as it does, so no voice ever loses its samples.
class Mixer
{
public:
    Mixer() = default;
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void Open();
    /// With every channel busy the sound is not heard.
    Voice Start(const AudioClip& clip, float volume, bool loop);
    void SetVolume(Voice voice, float volume) const;
    void SetPaused(Voice voice, bool paused);
    void Halt(Voice voice) const;
    /// Holds every voice while the application is in the background.
    void SetSuspended(bool suspended) const;

private:
    static constexpr int ChannelCount = 32;

    struct Channel
    {
        uint64_t serial = 0;
        bool paused = false;
    };

    bool IsCurrent(Voice voice) const;
    Mix_Chunk* Decoded(const AudioClip& clip);

    bool _open = false;
    std::array<Channel, ChannelCount> _channels;
    std::map<const AudioClip*, Mix_Chunk*> _decoded;
};

} // namespace Engine
