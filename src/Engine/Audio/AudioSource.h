#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

#include <memory>

namespace Engine
{

class Mixer;

/// One playing of a clip on the sound device. It goes stale when the mixer gives its channel to another.
struct Voice
{
    int channel = -1;
    uint64_t serial = 0;
};

/// Plays a clip. Whether it is playing follows the unscaled frame clock, never the sound device, so that a run
/// without one behaves the same.
class AudioSource : public Component
{
public:
    static void Describe(Type<AudioSource>& type);

    /// A sound in progress ends when its clip is replaced.
    void SetClip(const AudioClip* clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// Holds from the next start on.
    void SetLoop(bool loop) { _loop = loop; }
    void SetMute(bool mute);

    /// Goes on after a pause, and otherwise starts from the beginning. Does nothing while inactive or disabled.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _entry.IsListed(); }

private:
    friend class AudioSystem;

    void OnDisable() override { Stop(); }
    void Advance(float seconds);
    void ApplyVolume() const;

    const AudioClip* _clip = nullptr;
    float _volume = 1;
    bool _loop = false;
    bool _mute = false;

    bool _paused = false;
    float _secondsLeft = 0;
    Voice _voice;
    ActiveList<AudioSource>::Entry _entry;
};

/// Keeps the time of the sources, and owns the sound device if there is one.
class AudioSystem : public Object
{
public:
    AudioSystem();
    ~AudioSystem() override;

    /// The game is silent without this call, and when it finds no device.
    void OpenDevice();

    Event<const AudioClip&> OnClipStarted;

private:
    friend AudioSource;

    void Advance();

    std::unique_ptr<Mixer> _mixer;
    ActiveList<AudioSource> _playing;
};

} // namespace Engine
