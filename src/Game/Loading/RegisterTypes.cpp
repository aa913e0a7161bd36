/*
 * Adds the loading components, managers and installers to the type registry. SceneLoader is not
 * among them, since its installer constructs it directly.
 */
#include "Game/RegisterTypes.h"

#include "Game/Loading/LevelsLoadingManager.h"
#include "Game/Loading/SceneLoader.h"
#include "Game/Loading/StartSceneLoader.h"

void RegisterLoadingTypes(TypeRegistry& types)
{
    using namespace Game::Loading;
    types.Add<LevelLoadManagerInstaller>();
    types.Add<LevelsLoadingManager>();
    types.Add<Loader>();
    types.Add<LoadingScreen>();
    types.Add<SceneLoaderInstaller>();
    types.Add<StartSceneLoader>();
}
