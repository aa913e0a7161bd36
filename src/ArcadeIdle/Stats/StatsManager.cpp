/*
 * Loads, saves and raises the levels of a set of stats under one storage key, and sets enemy stats
 * to a given level without saving. The saved entry maps a stat's id to that stat's own record,
 * which is kept as text inside the outer one, for example {"statsData": {"DamageAttribute":
 * "{\"level\":2}"}}.
 */
#include "ArcadeIdle/Stats/StatsManager.h"

#include "ArcadeIdle/Saving/ISaveableJSON.h"

namespace Implementations::Arcade
{

StatsManager::StatsManager(::Game::SaveSystem::SaveManager& saveManager, std::string id,
                           std::vector<IStatsAttribute*> stats)
    : StatList(std::move(stats)), _id(std::move(id)), _saveManager(saveManager)
{
}

void StatsManager::LoadData()
{
    const auto loadStats = [this](const Json& record)
    {
        for (const auto& [id, text] : record["statsData"].Members())
        {
            // An id that matches no stat gives null here and is skipped, as is a stat that cannot
            // be saved.
            if (auto* saveable = dynamic_cast<ISaveableJSON*>(GetStat(id)))
                saveable->LoadData(text.AsText());
        }
    };
    LoadRecord(_id, _saveManager.LoadKeyData(_id), loadStats);
}

void StatsManager::SaveData() const
{
    Json statsData = Json::Object();
    for (const IStatsAttribute* stat : _stats)
    {
        if (const auto* saveable = dynamic_cast<const ISaveableJSON*>(stat))
            statsData.Set(stat->ID(), saveable->SaveData());
    }
    _saveManager.SaveKeyData(_id, Json::Object({{"statsData", statsData}}).ToText());
}

void StatsManager::UpgradeStat(const std::type_info& type, int levels)
{
    IStatsAttribute* stat = GetStat(type);
    if (stat == nullptr)
        return;
    // Levels add up, so 2 raised by 3 is 5. The save comes before the event, so listeners run when
    // the new level has already gone to the save manager.
    stat->SetLevel(stat->Level() + levels);
    SaveData();
    OnStatUpgraded.Invoke(*stat);
}

EnemyStatsManager::EnemyStatsManager(int level, std::vector<IStatsAttribute*> stats) : StatList(std::move(stats))
{
    for (IStatsAttribute* stat : _stats)
        stat->SetLevel(level);
}

} // namespace Implementations::Arcade
