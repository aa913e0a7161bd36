#pragma once

#include "SaveSystem/SaveManager.h"

namespace Game::SaveSystem
{

/// The save registry. Once it exists, so does `SaveManager::ActualData`.
class GameManager : public Object
{
public:
    explicit GameManager(SaveManager& saveManager);

    bool Initialized() const { return _initialized; }
    void AddSaveable(ISaveable& saveable) { _saveables.emplace_back(saveable); }
    void RemoveSaveable(ISaveable& saveable);
    void SaveAllData();
    void LoadAllData();

    /// Raised before anything is written, for those who have something to settle first.
    Engine::Event<> OnSaving;

private:
    /// A copy, so that a saveable may register another while it is called.
    std::vector<Ref<ISaveable>> LiveSaveables();

    SaveManager& _saveManager;
    std::vector<Ref<ISaveable>> _saveables;
    bool _initialized = false;
};

class GameManagerInstaller : public Installer
{
public:
    void InstallBindings() override { GetContainer().Bind<GameManager>().NonLazy(); }
};

} // namespace Game::SaveSystem
