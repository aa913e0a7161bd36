#pragma once

#include "ArcadeIdle/Stats/IStatsAttribute.h"
#include "SaveSystem/SaveManager.h"

namespace Implementations::Arcade
{

/// Stats that can be upgraded, and whose levels are kept in the key store.
class StatsManager : public StatList
{
public:
    StatsManager(::Game::SaveSystem::SaveManager& saveManager, std::string id, std::vector<IStatsAttribute*> stats);

    void LoadData();
    void SaveData() const;

    /// Saves at once. It does not stop at the stat's last level.
    void UpgradeStat(const std::type_info& type, int levels);

    Event<IStatsAttribute&> OnStatUpgraded;

private:
    std::string _id;
    ::Game::SaveSystem::SaveManager& _saveManager;
};

/// Sets the level of an enemy's stats, and so of every enemy that shares its `UnitData`.
class EnemyStatsManager : public StatList
{
public:
    EnemyStatsManager(int level, std::vector<IStatsAttribute*> stats);
};

} // namespace Implementations::Arcade
