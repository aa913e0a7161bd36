/*
 * Lets an authored field name a sound by a fixed key or by a draw from a list. Callers read Key
 * through the base class and cannot tell which kind they have. Two reads may differ, so a caller
 * that needs the same key again must keep the one it got.
 */
#pragma once

#include "Engine/Engine.h"

namespace Implementations::Audio
{

class AudioKeyProvider : public Object
{
public:
    virtual const std::string& Key() const = 0;
};

class ConstantAudioKeyProvider : public AudioKeyProvider
{
public:
    static void Describe(Type<ConstantAudioKeyProvider>& type) { type.Field("_key", &ConstantAudioKeyProvider::_key); }
    const std::string& Key() const override { return _key; }

private:
    std::string _key;
};

/// Draws anew at every read.
class RandomizedAudioKeyProvider : public AudioKeyProvider
{
public:
    static void Describe(Type<RandomizedAudioKeyProvider>& type)
    {
        type.Field("_keys", &RandomizedAudioKeyProvider::_keys, Required);
    }

    const std::string& Key() const override
    {
        // An empty list has no valid index, so at() cannot return a key for it.
        return _keys.at(static_cast<size_t>(Random().Range(0, static_cast<int>(_keys.size()))));
    }

private:
    std::vector<std::string> _keys;
};

/// The type of an authored field that names a sound.
using AudioKey = std::unique_ptr<AudioKeyProvider>;

} // namespace Implementations::Audio
