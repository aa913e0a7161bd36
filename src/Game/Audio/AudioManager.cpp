/*
 * Turns a sound key into a playing source and keeps track of it until it ends. Play looks up the
 * data and starts PlayWhenReady, which waits for the provider and then the clip, lists the
 * provider under its key and starts it. Pause, Resume and the stop calls search that list, and
 * OnPlayed takes the provider out again. The installers settle which configuration the manager
 * works from.
 */
#include "Game/Audio/AudioManager.h"

namespace Implementations::Audio
{

void AudioManager::Construct(AudioConfig& audioConfig, Assets::AssetsManager& assetsManager)
{
    _audioConfig = &audioConfig;
    _assetsManager = &assetsManager;
}

void AudioManager::Play(std::string key, Callback callback)
{
    // A key that a named configuration lacks is passed over in silence; the error is kept for a
    // configuration without a name.
    if (const AudioData* data = _audioConfig->GetAudioData(key))
        PlayWhenReady(std::move(key), data, std::move(callback));
    else if (_audioConfig->AssetName().empty())
        Log::Error("Cannot play {}: the audio manager was installed without a configuration", key);
}

void AudioManager::Pause(std::string_view key)
{
    if (AudioProvider* provider = FirstProvider(key, true))
        provider->Pause();
}

void AudioManager::Resume(std::string_view key)
{
    if (AudioProvider* provider = FirstProvider(key, false))
        provider->Resume();
}

void AudioManager::Stop(std::string_view key)
{
    if (AudioProvider* provider = FirstProvider(key, true))
        provider->Stop();
}

void AudioManager::StopAll(std::string_view key)
{
    for (const Ref<AudioProvider>& provider : ProvidersOf(key))
    {
        if (provider && provider->IsPlaying())
            provider->Stop();
    }
}

Task<> AudioManager::PlayWhenReady(std::string key, const AudioData* data, Callback callback)
{
    const Ref<AudioProvider> provider = co_await _assetsManager->GetAsset(data->AudioProviderContract());
    const Ref<AudioClip> clip = co_await _assetsManager->GetAsset(data->AudioClipContract());
    // Listed before it plays, so OnPlayed finds the entry to remove however soon the sound ends.
    _audioProviders[key].push_back(provider);
    // The lambda has its own copy of the key and the provider, but `data` points into the
    // configuration, which must outlive the sound.
    provider->Play(*clip, data->Volume(), data->Loop(), std::move(callback),
                   [this, key, data, provider] { OnPlayed(key, *data, provider); });
}

void AudioManager::OnPlayed(const std::string& key, const AudioData& data, Ref<AudioProvider> provider)
{
    std::erase(_audioProviders[key], provider);
    if (!data.Reusable())
        _assetsManager->RevokeAsset(data.AudioClipContract());
}

std::span<const Ref<AudioProvider>> AudioManager::ProvidersOf(std::string_view key) const
{
    // Find is used because this is only a query: an unknown key gives an empty span, and the
    // callers loop over nothing.
    const Providers* providers = _audioProviders.Find(key);
    return providers != nullptr ? std::span(*providers) : std::span<const Ref<AudioProvider>>();
}

AudioProvider* AudioManager::FirstProvider(std::string_view key, bool playing) const
{
    for (const Ref<AudioProvider>& provider : ProvidersOf(key))
    {
        // Pause and Stop look for a source that is playing, Resume for one that is not. An empty
        // reference is skipped before it is asked.
        if (provider && provider->IsPlaying() == playing)
            return provider.Get();
    }
    return nullptr;
}

void AudioManagerInstaller::Describe(Type<AudioManagerInstaller>& type)
{
    type.Base<Installer>().Field("_audioConfig", &AudioManagerInstaller::_audioConfig, Required);
}

void AudioManagerInstaller::InstallBindings()
{
    GetContainer().Bind<AudioManager>();
    // Without an authored configuration the container creates a bare AudioConfig, so the manager
    // still gets the one that Construct asks for.
    if (_audioConfig != nullptr)
        GetContainer().BindInstance(*_audioConfig);
    else
        GetContainer().Bind<AudioConfig>();
}

void AudioManagerSceneInstaller::InstallBindings()
{
    AudioManagerInstaller installer;
    // Must come before InstallBindings, since this installer is a plain local object that then
    // works through its own container.
    GetContainer().Inject(installer);
    installer.InstallBindings();
}

} // namespace Implementations::Audio
