/*
 * Runs each sound on two separate records: a voice in the mixer, and a countdown that decides when
 * playing ends. Play lists the source with the system, which advances it in the audio phase until
 * the countdown runs out or Pause or Stop takes it off the list. When the mixer has no voice to
 * give, the countdown runs all the same.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Private/Mixer.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/GameObject.h"

#include <limits>

namespace Engine
{

void AudioSource::Describe(Type<AudioSource>& type)
{
    type.Field("clip", &AudioSource::_clip)
        .Field("volume", &AudioSource::_volume)
        .Field("loop", &AudioSource::_loop)
        .Action("Play", &AudioSource::Play);
}

void AudioSource::SetClip(const AudioClip* clip)
{
    Stop();
    _clip = clip;
}

void AudioSource::SetVolume(float volume)
{
    _volume = Clamp01(volume);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute)
{
    _mute = mute;
    ApplyVolume();
}

void AudioSource::Play()
{
    if (_clip == nullptr || !IsEnabled() || !GetGameObject().IsActiveInHierarchy())
        return;
    auto& system = GetSystem<AudioSystem>();
    // A resumed sound keeps its voice and the seconds it had left.
    if (std::exchange(_paused, false))
    {
        system._mixer->SetPaused(_voice, false);
    }
    else
    {
        Stop();
        // Infinity less a frame's time stays infinity, so a loop never runs out.
        _secondsLeft = _loop ? std::numeric_limits<float>::infinity() : _clip->Length();
        _voice = system._mixer->Start(*_clip, _mute ? 0 : _volume, _loop);
        system.OnClipStarted.Invoke(*_clip);
    }
    system._playing.Add(*this, _entry);
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    _paused = true;
    _entry.Leave();
    GetSystem<AudioSystem>()._mixer->SetPaused(_voice, true);
}

void AudioSource::Stop()
{
    // A paused source is no longer listed but still holds its voice, so both cases are asked for.
    if (IsPlaying() || _paused)
        GetSystem<AudioSystem>()._mixer->Halt(std::exchange(_voice, {}));
    _paused = false;
    _entry.Leave();
}

void AudioSource::Advance(float seconds)
{
    _secondsLeft -= seconds;
    if (_secondsLeft > 0)
        return;
    // The device lags a little behind the frames, so the voice is left to run out.
    _voice = {};
    _entry.Leave();
}

void AudioSource::ApplyVolume() const
{
    GetSystem<AudioSystem>()._mixer->SetVolume(_voice, _mute ? 0 : _volume);
}

AudioSystem::AudioSystem() : _mixer(std::make_unique<Mixer>())
{
    Application& application = Application::Current();
    application.On(Phase::Audio).Subscribe(this, &AudioSystem::Advance);
    application.OnPause.Subscribe(this, [this](bool paused) { _mixer->SetSuspended(paused); });
}

// Defined here because the header only declares Mixer, and the unique pointer needs the full type
// to delete it.
AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenDevice()
{
    _mixer->Open();
}

void AudioSystem::Advance()
{
    _playing.ForEach([](AudioSource& source) { source.Advance(Time::UnscaledDelta()); });
}

} // namespace Engine
