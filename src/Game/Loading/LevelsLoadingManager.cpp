/*
 * Loads one level at a time, replacing the scenes of the one before. LoadLevel queues its callers
 * on _levelInProgress, RunLoad goes through the steps, and EndLoad frees the queue whether they
 * succeed or throw. The first load also waits for the consent flow and, for a limited time, for
 * the advert service.
 */
#include "Game/Loading/LevelsLoadingManager.h"

#include "Advertisements/Consent/UserConsentManager.h"

namespace Game::Loading
{

void LevelsLoadingManager::Describe(Type<LevelsLoadingManager>& type)
{
    type.Field("_loadingScreen", &LevelsLoadingManager::_loadingScreen, Required)
        .Field("_mediationTimeout", &LevelsLoadingManager::_mediationTimeout);
}

void LevelsLoadingManager::Construct(Implementations::Assets::AssetsManager& assetsManager,
                                     External::IAdvertMediation& mediation)
{
    _assetManager = &assetsManager;
    _mediation = &mediation;
}

Task<> LevelsLoadingManager::LoadLevel(const Levels::LevelConfig* level, bool showLoadingScreen)
{
    if (level == nullptr)
        throw std::invalid_argument("There is no level to load");
    while (_levelInProgress != nullptr)
    {
        const bool isSameLevel = _levelInProgress == level;
        co_await NextFrame();
        // The load that this call was waiting for has ended, so loading the level again would be
        // redundant. A caller who waited for a different level stays in the loop until nothing is
        // loading.
        if (isSameLevel && _levelInProgress != level)
            co_return;
    }

    // Nothing is awaited between the loop and this claim, so of several waiters resumed in the
    // same frame only the first gets through.
    _levelInProgress = level;
    try
    {
        co_await RunLoad(level, showLoadingScreen);
    }
    catch (...)
    {
        EndLoad();
        throw;
    }
    // Comes before the event, so that a listener finds LoadingLevel() false and can begin another
    // load without queuing behind this one.
    EndLoad();
    OnLevelLoaded.Invoke();
}

Task<> LevelsLoadingManager::RunLoad(const Levels::LevelConfig* level, bool showLoadingScreen)
{
    OnUnload.Invoke();
    co_await NextFrame();
    // Set only after the frame, so listeners of OnUnload still see LoadingLevel() as false.
    _loadingLevel = true;
    if (showLoadingScreen)
        _screen = co_await _assetManager->GetAsset(_loadingScreen);
    co_await WaitForMediation();
    co_await ReplaceScenes(level);
    if (_screen)
    {
        // ReplaceScenes has already awaited the scenes it loads, so this plays the bar through its
        // steps instead of following the load.
        co_await _screen->Load({std::make_shared<SceneLoadingOperation>(_currentLevel->sceneStart, "Implementation"),
                                std::make_shared<SceneLoadingOperation>(_currentLevel->sceneUI, "User Interface")});
    }
}

Task<> LevelsLoadingManager::WaitForMediation()
{
    // The flag is set before the waiting starts, so later loads skip it whatever came of the
    // first.
    if (std::exchange(_waitedForMediation, true))
        co_return;
    // The player may take any time over the consent dialog.
    while (Tavrel::UserConsentManager::Instance().IsFlowRunning())
        co_await NextFrame();

    const double deadline = Time::UnscaledNow() + _mediationTimeout;
    while (!_mediation->IsInitialized() && Time::UnscaledNow() < deadline)
        co_await NextFrame();
    if (!_mediation->IsInitialized())
        Log::Warning("The advert service is not ready after {} s; playing on without adverts", _mediationTimeout);
}

Task<> LevelsLoadingManager::ReplaceScenes(const Levels::LevelConfig* level)
{
    // Emptied at once, so that a load which throws leaves no handle to scenes that may be gone.
    // The old scene is unloaded explicitly only when the same level is loaded again.
    const std::optional<Level> previous = std::exchange(_currentLevel, std::nullopt);
    // The UI scene closes with the one beneath it.
    if (previous && previous->config == level)
        co_await GetSystem<SceneManager>().UnloadScene(previous->sceneStart.Result());

    Level loaded{.config = level};
    // The single load must come first, since it would close a UI scene added before it.
    loaded.sceneStart = level->SceneImplementation().LoadAsync(LoadMode::Single);
    co_await loaded.sceneStart;
    if (level->SceneUI().IsSet())
    {
        loaded.sceneUI = level->SceneUI().LoadAsync(LoadMode::Additive);
        co_await loaded.sceneUI;
    }
    _currentLevel = loaded;
}

void LevelsLoadingManager::EndLoad()
{
    // The screen is null when none was asked for, and then there is no asset to give back.
    if (std::exchange(_screen, nullptr))
        Guarded(this, [this] { _assetManager->RevokeAsset(_loadingScreen); });
    _loadingLevel = false;
    _levelInProgress = nullptr;
}

void LevelLoadManagerInstaller::Describe(Type<LevelLoadManagerInstaller>& type)
{
    type.Base<Installer>().Field("_levelsLoadingManager", &LevelLoadManagerInstaller::_levelsLoadingManager);
}

void LevelLoadManagerInstaller::InstallBindings()
{
    GetContainer().BindInstance(_levelsLoadingManager);
    // The manager is a member of this installer and not built by the container, so its services
    // have to be injected explicitly.
    GetContainer().Inject(_levelsLoadingManager);
}

} // namespace Game::Loading
