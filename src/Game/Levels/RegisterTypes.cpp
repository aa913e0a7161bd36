#include "Game/RegisterTypes.h"

#include "Game/Levels/LevelDataManager.h"
#include "Game/Levels/LevelsStorage.h"

void RegisterLevelsTypes(TypeRegistry& types)
{
    types.Add<Game::Levels::LevelConfig>();
    types.Add<Game::Levels::LevelManagerDataInstaller>();
    types.Add<Game::Levels::LevelsStorage>();
}
