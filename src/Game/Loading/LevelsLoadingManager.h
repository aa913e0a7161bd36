#pragma once

#include "Assets/AssetsManager.h"
#include "Engine/Injection/Installer.h"
#include "External/IAdvertMediation.h"
#include "Game/Levels/LevelConfig.h"
#include "Game/Loading/LoadingScreen.h"

namespace Game::Loading
{

/// A loaded level.
struct Level
{
    SceneHandle sceneStart;
    SceneHandle sceneEnvironment; ///< Never loaded.
    SceneHandle sceneUI;
    const Levels::LevelConfig* config = nullptr;
};

/// The way into every level, in both modes.
class LevelsLoadingManager : public Object
{
public:
    static void Describe(Type<LevelsLoadingManager>& type);
    void Construct(Implementations::Assets::AssetsManager& assetsManager, External::IAdvertMediation& mediation);

    /// Replaces the running scenes by the level's. While another level loads it waits its turn; while the same one
    /// loads it only waits for that.
    Task<> LoadLevel(const Levels::LevelConfig* level, bool showLoadingScreen);
    bool LoadingLevel() const { return _loadingLevel; }

    /// Raised as a load begins, a frame before the old scenes can go.
    Event<> OnUnload;
    Event<> OnLevelLoaded;

private:
    Task<> RunLoad(const Levels::LevelConfig* level, bool showLoadingScreen);
    Task<> WaitForMediation();
    Task<> ReplaceScenes(const Levels::LevelConfig* level);
    void EndLoad();

    Implementations::Assets::AddressableInstantiateContract<LoadingScreen> _loadingScreen;
    float _mediationTimeout = 5; ///< Seconds of real time, from the end of the consent flow.

    Implementations::Assets::AssetsManager* _assetManager = nullptr;
    External::IAdvertMediation* _mediation = nullptr;
    Ref<LoadingScreen> _screen;
    std::optional<Level> _currentLevel;
    const Levels::LevelConfig* _levelInProgress = nullptr;
    bool _loadingLevel = false;
    bool _waitedForMediation = false;
};

/// Stands after the installers of the assets service and manager.
class LevelLoadManagerInstaller : public Installer
{
public:
    static void Describe(Type<LevelLoadManagerInstaller>& type);
    void InstallBindings() override;

private:
    LevelsLoadingManager _levelsLoadingManager;
};

} // namespace Game::Loading
