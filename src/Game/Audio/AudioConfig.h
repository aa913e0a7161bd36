#pragma once

#include "Assets/Contracts.h"
#include "Game/Audio/AudioProvider.h"

namespace Implementations::Audio
{

class AudioData
{
public:
    using ClipContract = Assets::AddressableLoadContract<AudioClip>;
    using ProviderContract = Assets::AddressableInstantiateContract<AudioProvider>;

    static void Describe(Type<AudioData>& type);

    const ClipContract& AudioClipContract() const { return _audioClipContract; }
    const ProviderContract& AudioProviderContract() const { return _audioProviderContract; }
    float Volume() const { return _volume; }
    bool Loop() const { return _loop; }
    /// False when the clip is released after each play.
    bool Reusable() const { return _reusable; }

private:
    ClipContract _audioClipContract;
    ProviderContract _audioProviderContract;
    float _volume = 1;
    bool _loop = false;
    bool _reusable = true;
};

/// The sounds by key: its own, and those of the configurations it includes.
class AudioConfig : public Asset
{
public:
    static void Describe(Type<AudioConfig>& type);

    /// Null for an unknown key.
    const AudioData* GetAudioData(std::string_view key) const;

private:
    /// Refuses a key that two files give.
    void OnLoaded() override;

    OrderedMap<std::string, AudioData> _audioDatas;
    std::vector<const AudioConfig*> _includes;
    /// The entries of both.
    OrderedMap<std::string, const AudioData*> _index;
};

} // namespace Implementations::Audio
