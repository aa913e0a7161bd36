#pragma once

#include "Assets/AssetsManager.h"
#include "Engine/Injection/Installer.h"
#include "Game/Audio/AudioConfig.h"

namespace Implementations::Audio
{

/// Plays sounds by key. An unknown key does nothing.
class AudioManager : public Object
{
public:
    void Construct(AudioConfig& audioConfig, Assets::AssetsManager& assetsManager);

    /// `callback` runs when the sound has ended by itself. A sound that needs a new source starts a frame later, and
    /// until then the calls below do not reach it.
    void Play(std::string key, Callback callback = {});

    /// These three act on the first sound of that key to which they apply.
    void Pause(std::string_view key);
    void Resume(std::string_view key);
    void Stop(std::string_view key);
    void StopAll(std::string_view key);

private:
    using Providers = std::vector<Ref<AudioProvider>>;

    Task<> PlayWhenReady(std::string key, const AudioData* data, Callback callback);
    void OnPlayed(const std::string& key, const AudioData& data, Ref<AudioProvider> provider);
    std::span<const Ref<AudioProvider>> ProvidersOf(std::string_view key) const;
    AudioProvider* FirstProvider(std::string_view key, bool playing) const;

    const AudioConfig* _audioConfig = nullptr;
    Assets::AssetsManager* _assetsManager = nullptr;
    OrderedMap<std::string, Providers> _audioProviders;
};

class AudioManagerInstaller : public Installer
{
public:
    static void Describe(Type<AudioManagerInstaller>& type);
    void InstallBindings() override;

private:
    AudioConfig* _audioConfig = nullptr;
};

/// Runs an `AudioManagerInstaller` that has no configuration, so its manager knows no key.
class AudioManagerSceneInstaller : public ComponentInstaller
{
public:
    void InstallBindings() override;
};

} // namespace Implementations::Audio
