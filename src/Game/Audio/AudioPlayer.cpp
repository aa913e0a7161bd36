/*
 * Gives content the actions Play, Pause, Resume and Stop, and passes them to the audio manager.
 * SimpleAudioPlayer keeps the key of its last play in `_lastKey`, so the other actions reach that
 * sound even when the key was drawn at random. RapidAudioPlayer holds back plays that come too
 * soon, and ButtonsAudioPlayer plays when the UI system reports a click.
 */
#include "Game/Audio/AudioPlayer.h"

#include "Engine/Core/Application.h"
#include "Engine/UI/UISystem.h"

namespace Implementations::Audio
{

namespace
{

constexpr const char* NoManager = "Audio Manager doesn't exist!";

} // namespace

void AudioPlayer::Describe(Type<AudioPlayer>& type)
{
    type.Action("Play", &AudioPlayer::Play)
        .Action("Pause", &AudioPlayer::Pause)
        .Action("Resume", &AudioPlayer::Resume)
        .Action("Stop", &AudioPlayer::Stop);
}

AudioManager& AudioPlayer::Manager() const
{
    if (!HasManager())
        throw std::logic_error(NoManager);
    return *_audioManager;
}

void AudioPlayer::PlayKey(const AudioKey& keyProvider) const
{
    if (keyProvider)
        Manager().Play(keyProvider->Key());
}

void SimpleAudioPlayer::Describe(Type<SimpleAudioPlayer>& type)
{
    type.Base<AudioPlayer>().Field("_keyProvider", &SimpleAudioPlayer::_keyProvider);
}

void SimpleAudioPlayer::Play()
{
    if (!_keyProvider)
        return;
    _lastKey = _keyProvider->Key();
    // Play only logs a missing manager, whereas Pause, Resume and Stop go straight to Manager(),
    // which throws.
    if (HasManager())
        Manager().Play(_lastKey);
    else
        Log::Info("{}", NoManager);
}

void SimpleAudioPlayer::Pause()
{
    Manager().Pause(_lastKey);
}

void SimpleAudioPlayer::Resume()
{
    Manager().Resume(_lastKey);
}

void SimpleAudioPlayer::Stop()
{
    Manager().Stop(_lastKey);
}

void RapidAudioPlayer::Describe(Type<RapidAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>().Field("_playRate", &RapidAudioPlayer::_playRate);
}

void RapidAudioPlayer::Play()
{
    if (!_watch.Check(_playRate))
        return;
    _watch.Reset();
    // Must come before Play, which replaces `_lastKey`. In the other order StopAll would act on
    // the new key and leave the old sound going.
    Stop();
    SimpleAudioPlayer::Play();
}

void RapidAudioPlayer::Stop()
{
    Manager().StopAll(_lastKey);
}

void ButtonsAudioPlayer::Awake()
{
    GetSystem<UISystem>().OnButtonClicked.Subscribe(this, &ButtonsAudioPlayer::Play);
}

} // namespace Implementations::Audio
