#pragma once

#include "Engine/Content/Asset.h"

namespace Engine
{

/// An Ogg Vorbis file under `content/sounds/`. It is decoded only when a sound device first plays it.
class AudioClip : public Asset
{
public:
    static void Describe(Type<AudioClip>& type);

    /// In seconds.
    float Length() const { return _length; }
    const std::string& EncodedBytes() const { return _bytes; }

private:
    void OnLoaded() override;

    std::string _bytes;
    float _length = 0;
};

} // namespace Engine
