#pragma once

#include "Game/Audio/AudioKeyProvider.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Tools/Timers.h"

namespace Implementations::Audio
{

/// Decides when to play what. Gameplay code plays no sound itself: a player beside it listens to its events.
class AudioPlayer : public Component
{
public:
    static void Describe(Type<AudioPlayer>& type);
    void Construct(AudioManager& audioManager) { _audioManager = &audioManager; }

    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;

protected:
    bool HasManager() const { return _audioManager != nullptr; }
    /// Throws when none was injected.
    AudioManager& Manager() const;
    /// Plays a sound that this player does not keep track of. A field that content left out is silent.
    void PlayKey(const AudioKey& keyProvider) const;

private:
    AudioManager* _audioManager = nullptr;
};

/// Plays its one key; pausing, resuming and stopping act on the key it last played.
class SimpleAudioPlayer : public AudioPlayer
{
public:
    static void Describe(Type<SimpleAudioPlayer>& type);

    void Play() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;

protected:
    AudioKey _keyProvider;
    std::string _lastKey;
};

/// Sounds for as long as it is enabled.
class AutoAudioPlayer : public SimpleAudioPlayer
{
private:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }
};

/// Plays at most once in an interval of game time, and each play cuts the one before.
class RapidAudioPlayer : public SimpleAudioPlayer
{
public:
    static void Describe(Type<RapidAudioPlayer>& type);

    void Play() override;
    void Stop() override;

protected:
    void Update() override { _watch.Tick(Time::Delta()); }

private:
    float _playRate = 0; ///< In seconds.
    StopWatch _watch{0, true};
};

/// Plays for every button of the game. There is one, among the objects that last for the whole run.
class ButtonsAudioPlayer : public SimpleAudioPlayer
{
private:
    void Awake() override;
};

} // namespace Implementations::Audio
