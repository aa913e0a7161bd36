/*
 * Adds the level assets, components, loaders and installers to the type registry.
 */
#include "Game/RegisterTypes.h"

#include "Game/Levels/LevelDataManager.h"
#include "Game/Levels/LevelLoaderTypes.h"
#include "Game/Levels/LevelsStorage.h"
#include "Game/Levels/Room.h"
#include "Game/Levels/SceneInstaller.h"

void RegisterLevelsTypes(TypeRegistry& types)
{
    // Add needs the full definition of each type, which is why the headers are included above.
    // LevelManager and its events handler arrive through SceneInstaller.h, and LevelConfig through
    // LevelsStorage.h.
    types.Add<Game::Levels::LevelConfig>();
    types.Add<Game::Levels::LevelManagerDataInstaller>();
    types.Add<Game::Levels::LevelsStorage>();
    types.Add<Game::Levels::LevelManager>();
    types.Add<Game::Levels::LevelManagerEventsHandler>();
    types.Add<Game::Levels::Room>();
    types.Add<LevelLoader>();
    types.Add<LoadSpecificLevel>();
    types.Add<NextLevelLoader>();
    types.Add<NextLevelLoaderInterstitial>();
    types.Add<NextLevelLoaderRewarded>();
    types.Add<ReloadAndFinishLevelLoader>();
    types.Add<ReloadLevelLoader>();
    types.Add<ReloadLevelLoaderInterstitial>();
    types.Add<SceneInstaller>();
}
