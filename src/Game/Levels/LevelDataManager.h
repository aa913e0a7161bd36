#pragma once

#include "SaveSystem/GameManager.h"

#include <list>

namespace Game::Levels
{

/// The player's place in one cycle of levels.
class LevelCycle
{
public:
    void Initialize(std::string name) { _name = std::move(name); }
    const std::string& Name() const { return _name; }

    int CurrentLevelNumber = 1; ///< The level to play next.
    int LevelLoopNumber = 0;    ///< How often the cycle has wrapped.
    int LevelStartsCount = 0;   ///< As loaded; the running count is the manager's.

private:
    std::string _name;
};

/// Saved progress through the cycles, and the count of level starts that they share.
class LevelDataManager : public Object, public SaveSystem::ISaveable
{
public:
    static constexpr const char* CommonLineName = "Common";

    LevelDataManager(SaveSystem::GameManager& gameManager, SaveSystem::SaveManager& saveManager);

    /// A cycle not seen before starts at level 1. Callers change it in place.
    LevelCycle& GetLevelCycle(std::string_view name);
    int LevelsStartsCount() const { return _startsCount; }
    void IncreaseStartsCount() { ++_startsCount; }

    void PopulateSaveData(SaveSystem::SaveData& record) final;
    void LoadFromSaveData(const SaveSystem::SaveData& record) final;

private:
    std::list<LevelCycle> _levelDictionary; // a list, so that a new cycle moves none that was handed out
    int _startsCount = 0;
};

class LevelManagerDataInstaller : public Installer
{
public:
    void InstallBindings() override { GetContainer().Bind<LevelDataManager>().As<SaveSystem::ISaveable>(); }
};

} // namespace Game::Levels
