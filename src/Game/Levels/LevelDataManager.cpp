/*
 * Keeps the player's place in each named cycle and carries it to and from the save record. The
 * constructor signs up for saving and then loads at once, so progress is there for the first
 * lookup. The count of level starts is shared, yet the record repeats it in every cycle's entry.
 */
#include "Game/Levels/LevelDataManager.h"

namespace Game::Levels
{

LevelDataManager::LevelDataManager(SaveSystem::GameManager& gameManager, SaveSystem::SaveManager& saveManager)
{
    gameManager.AddSaveable(*this);
    LoadFromSaveData(*saveManager.ActualData());
}

LevelCycle& LevelDataManager::GetLevelCycle(std::string_view name)
{
    if (const auto cycle = std::ranges::find(_levelDictionary, name, &LevelCycle::Name);
        cycle != _levelDictionary.end())
        return *cycle;
    LevelCycle& cycle = _levelDictionary.emplace_back();
    cycle.Initialize(std::string(name));
    return cycle;
}

void LevelDataManager::PopulateSaveData(SaveSystem::SaveData& record)
{
    record.levelsData.clear();
    for (const LevelCycle& cycle : _levelDictionary)
        record.levelsData.push_back({cycle.Name(), cycle.CurrentLevelNumber, cycle.LevelLoopNumber, _startsCount});
}

void LevelDataManager::LoadFromSaveData(const SaveSystem::SaveData& record)
{
    if (record.levelsData.empty())
        return;
    // Destroys the cycles handed out so far, so references from `GetLevelCycle` must be fetched
    // again after a load.
    _levelDictionary.clear();
    for (const SaveSystem::LevelData& saved : record.levelsData)
    {
        LevelCycle& cycle = GetLevelCycle(saved.Name);
        cycle.CurrentLevelNumber = saved.CurrentLevelNumber;
        cycle.LevelLoopNumber = saved.LevelLoopNumber;
        cycle.LevelStartsCount = saved.LevelStartsCount;
        // The last entry wins, which loses nothing because `PopulateSaveData` writes the same
        // count to each.
        _startsCount = saved.LevelStartsCount;
    }
}

} // namespace Game::Levels
