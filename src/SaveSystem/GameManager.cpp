/*
 * Keeps the list of saveables and drives the save manager with it. Expired entries are dropped
 * before each pass over the list.
 */
#include "SaveSystem/GameManager.h"

namespace Game::SaveSystem
{

GameManager::GameManager(SaveManager& saveManager) : _saveManager(saveManager)
{
    _saveManager.UpdateData();
    // Nothing has registered yet, so this first save writes a default record.
    if (!_saveManager.DataExist())
        SaveAllData();
    _initialized = true;
}

void GameManager::RemoveSaveable(ISaveable& saveable)
{
    if (const auto entry = std::ranges::find(_saveables, Ref(saveable)); entry != _saveables.end())
        _saveables.erase(entry);
}

void GameManager::SaveAllData()
{
    OnSaving.Invoke();
    _saveManager.SaveJsonData(LiveSaveables());
    // Reads the files back, except a store whose write has just failed.
    _saveManager.UpdateData();
}

void GameManager::LoadAllData()
{
    for (const Ref<ISaveable>& saveable : LiveSaveables())
        _saveManager.LoadJsonData(*saveable);
}

std::vector<Ref<ISaveable>> GameManager::LiveSaveables()
{
    std::erase_if(_saveables, std::mem_fn(&Ref<ISaveable>::IsExpired));
    return _saveables;
}

} // namespace Game::SaveSystem
