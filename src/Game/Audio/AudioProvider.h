#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Services/Assets/IAssetInstance.h"

namespace Implementations::Audio
{

using Callback = std::function<void()>;

/// A pooled sound source. It lasts for the whole run, and hands itself back when its sound is over.
class AudioProvider : public Services::Assets::AssetInstance<>
{
public:
    static void Describe(Type<AudioProvider>& type);

    AudioSource& GetAudioSource() const { return *_audioSource; }
    bool IsPlaying() const { return _audioSource && _audioSource->IsPlaying(); }

    /// `callback` runs if the sound ends by itself, and then `playedCallback` however it ended. Either may be empty.
    virtual void Play(const AudioClip& audioClip, float volume, bool loop, Callback callback,
                      Callback playedCallback) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    virtual void Mute(bool value) = 0;

protected:
    void TriggerReleasing() { ReleaseInstance(); }

    Ref<AudioSource> _audioSource;
    bool _isPlayed = false; ///< A sound was started and has not been stopped.
    bool _isPaused = false;

private:
    void Awake() override { GetGameObject().KeepAcrossScenes(); }
};

class SimpleAudioProvider : public AudioProvider
{
public:
    void Play(const AudioClip& audioClip, float volume, bool loop, Callback callback, Callback playedCallback) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Mute(bool value) override { _audioSource->SetMute(value); }

private:
    Task<> ReleaseWhenOver(Callback callback, Callback playedCallback);
};

/// Fades its sound in when it starts, and out before it stops.
class FadeAudioProvider : public SimpleAudioProvider
{
public:
    static void Describe(Type<FadeAudioProvider>& type);

    void Play(const AudioClip& audioClip, float volume, bool loop, Callback callback, Callback playedCallback) override;
    void Stop() override;

private:
    void StartFade(float volume, float seconds, Callback onFaded);
    Task<> Fade(float volume, float seconds, Callback onFaded);

    float _fadeInTime = 0;
    float _fadeOutTime = 0;
    Task<> _fadeRoutine;
};

} // namespace Implementations::Audio
