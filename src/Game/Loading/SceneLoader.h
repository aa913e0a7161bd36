#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Engine.h"
#include "Engine/Injection/Installer.h"

// These load a scene directly, without a loading screen. Levels go through `LevelsLoadingManager`.
namespace Game::Loading
{

class SceneLoader : public Object
{
public:
    explicit SceneLoader(std::vector<SceneReference> scenesInBuild) : _scenesInBuild(std::move(scenesInBuild)) {}

    void LoadStartScene() const;
    void RestartScene() const;
    /// After the last scene of the build comes the first.
    void LoadNextScene() const;
    void LoadScene(const std::string& name) const;

private:
    std::vector<SceneReference> _scenesInBuild;
};

class SceneLoaderInstaller : public ComponentInstaller
{
public:
    static void Describe(Type<SceneLoaderInstaller>& type);
    void InstallBindings() override { GetContainer().BindOwned(std::make_shared<SceneLoader>(_scenesInBuild)); }

private:
    std::vector<SceneReference> _scenesInBuild;
};

/// Replaces its scene by another as soon as it starts.
class Loader : public Component
{
public:
    static void Describe(Type<Loader>& type) { type.Field("_assetReference", &Loader::_assetReference, Required); }

private:
    void Start() override { _assetReference.LoadAsync(LoadMode::Single); }

    SceneReference _assetReference;
};

} // namespace Game::Loading
