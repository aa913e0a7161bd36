#pragma once

#include "Game/Levels/LevelDataManager.h"
#include "Game/Levels/LevelsStorage.h"
#include "Game/Loading/LevelsLoadingManager.h"

namespace Game::Loading
{

/// Enters the level that the player has reached.
class StartSceneLoader : public Component
{
public:
    static void Describe(Type<StartSceneLoader>& type)
    {
        type.Field("_storage", &StartSceneLoader::_storage, Required);
    }

    /// Takes the game manager so that the save record exists before level data is read.
    void Construct(SaveSystem::GameManager& /*gameManager*/, Levels::LevelDataManager& levelDataManager,
                   LevelsLoadingManager& levelLoader)
    {
        _levelDataManager = &levelDataManager;
        _levelLoader = &levelLoader;
    }

private:
    void Start() override
    {
        const auto& cycle = _levelDataManager->GetLevelCycle(Levels::LevelDataManager::CommonLineName);
        _levelLoader->LoadLevel(&_storage->GetSavedLevel(cycle.CurrentLevelNumber), true);
    }

    const Levels::LevelsStorage* _storage = nullptr;
    Levels::LevelDataManager* _levelDataManager = nullptr;
    LevelsLoadingManager* _levelLoader = nullptr;
};

} // namespace Game::Loading
