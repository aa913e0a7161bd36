/*
 * Starts a clip on a pooled source, waits frame by frame until it is over, then runs the callbacks
 * and hands the source back. Two flags steer the wait: one for a sound that was started and not
 * stopped, one for a pause, so that a paused sound is not taken for a finished one. The fading
 * kind reuses all this, but starts at volume zero and puts off the real stop until its fade has
 * ended.
 */
#include "Game/Audio/AudioProvider.h"

namespace Implementations::Audio
{

void AudioProvider::Describe(Type<AudioProvider>& type)
{
    type.Field("_audioSource", &AudioProvider::_audioSource, Required);
}

void SimpleAudioProvider::Play(const AudioClip& audioClip, float volume, bool loop, Callback callback,
                               Callback playedCallback)
{
    // Setting the clip ends whatever was playing.
    _audioSource->SetClip(&audioClip);
    _audioSource->SetVolume(volume);
    _audioSource->SetLoop(loop);
    _audioSource->Play();
    _isPlayed = true;
    _isPaused = false;
    ReleaseWhenOver(std::move(callback), std::move(playedCallback));
}

void SimpleAudioProvider::Pause()
{
    if (!std::exchange(_isPaused, true))
        _audioSource->Pause();
}

void SimpleAudioProvider::Resume()
{
    // A stopped sound stays listed until the next frame, and must not start over.
    if (std::exchange(_isPaused, false) && _isPlayed)
        _audioSource->Play();
}

void SimpleAudioProvider::Stop()
{
    if (std::exchange(_isPlayed, false))
        _audioSource->Stop();
}

Task<> SimpleAudioProvider::ReleaseWhenOver(Callback callback, Callback playedCallback)
{
    // Stop ends the wait even during a pause, because it clears `_isPlayed`.
    while (IsPlaying() || (_isPlayed && _isPaused))
        co_await NextFrame();
    // Stop also clears the flag that is tested here, so a stopped sound skips this callback and
    // runs only the next one.
    if (_isPlayed && callback)
        Guarded(this, callback);
    if (playedCallback)
        playedCallback();
    TriggerReleasing();
}

void FadeAudioProvider::Describe(Type<FadeAudioProvider>& type)
{
    type.Base<SimpleAudioProvider>()
        .Field("_fadeInTime", &FadeAudioProvider::_fadeInTime)
        .Field("_fadeOutTime", &FadeAudioProvider::_fadeOutTime);
}

void FadeAudioProvider::Play(const AudioClip& audioClip, float volume, bool loop, Callback callback,
                             Callback playedCallback)
{
    SimpleAudioProvider::Play(audioClip, 0, loop, std::move(callback), std::move(playedCallback));
    StartFade(volume, _fadeInTime, {});
}

void FadeAudioProvider::Stop()
{
    // The sound counts as played until the fade ends, so a second call restarts the fade from the
    // current volume. Even with zero seconds the real stop comes a frame later.
    if (_isPlayed)
        StartFade(0, _fadeOutTime, [this] { SimpleAudioProvider::Stop(); });
}

void FadeAudioProvider::StartFade(float volume, float seconds, Callback onFaded)
{
    // One fade at a time, or a fade in and a fade out would both write the volume.
    _fadeRoutine.Stop();
    _fadeRoutine = StartRoutine(Fade(volume, seconds, std::move(onFaded)));
}

Task<> FadeAudioProvider::Fade(float volume, float seconds, Callback onFaded)
{
    for (float progress = 0; progress < 1;)
    {
        // Zero seconds finish in one step, without a division by zero.
        progress = seconds > 0 ? MoveTowards(progress, 1, Time::UnscaledDelta() / seconds) : 1;
        // Each step starts from the current volume. From 0 to 1 in four equal steps, the volume
        // goes 0.25, 0.625, about 0.91 and 1.
        _audioSource->SetVolume(Lerp(_audioSource->Volume(), volume, progress));
        co_await NextFrame();
    }
    if (onFaded)
        onFaded();
}

} // namespace Implementations::Audio
