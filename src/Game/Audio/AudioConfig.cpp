/*
 * Builds one lookup from sound keys to their data when the asset loads. OnLoaded enters the
 * asset's own sounds and then the finished index of each included configuration, so an include
 * must have run its own OnLoaded first. The index holds pointers into the maps that own the data,
 * so those must stay alive and unchanged.
 */
#include "Game/Audio/AudioConfig.h"

namespace Implementations::Audio
{

void AudioData::Describe(Type<AudioData>& type)
{
    type.Field("_audioClipContract", &AudioData::_audioClipContract, Required)
        .Field("_audioProviderContract", &AudioData::_audioProviderContract, Required)
        .Field("_volume", &AudioData::_volume)
        .Field("_loop", &AudioData::_loop)
        .Field("_reusable", &AudioData::_reusable);
}

void AudioConfig::Describe(Type<AudioConfig>& type)
{
    type.Field("_audioDatas", &AudioConfig::_audioDatas).Field("_includes", &AudioConfig::_includes);
}

const AudioData* AudioConfig::GetAudioData(std::string_view key) const
{
    const auto* data = _index.Find(key);
    return data != nullptr ? *data : nullptr;
}

void AudioConfig::OnLoaded()
{
    for (const auto& [key, data] : _audioDatas)
        _index[key] = &data;
    for (const AudioConfig* included : _includes)
    {
        if (included == nullptr)
            continue;
        for (const auto& [key, data] : included->_index)
        {
            // A new key starts as null, so an old value that is not null means the key is taken.
            // That also happens when two includes bring in the same third file.
            if (std::exchange(_index[key], data) != nullptr)
                throw std::runtime_error(fmt::format("the sound key '{}' of {} is taken", key, included->AssetName()));
        }
    }
}

} // namespace Implementations::Audio
