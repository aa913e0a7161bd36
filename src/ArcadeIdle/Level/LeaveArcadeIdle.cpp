/*
 * Closes a visit in a fixed order: report it unless analytics are disabled, save, choose the level
 * to return to, wait, then load. Reporting before the wait keeps the delay out of the reported
 * play time.
 */
#include "ArcadeIdle/Level/LeaveArcadeIdle.h"

#include "Analytics/AnalyticsManager.h"
#include "ArcadeIdle/Level/LevelManager.h"

namespace Implementations::Arcade
{

void LeaveArcadeIdle::Describe(Type<LeaveArcadeIdle>& type)
{
    type.Base<DelayedLevelLoader>()
        .Field("_storage", &LeaveArcadeIdle::_storage, Required)
        .Field("_disableAnalytics", &LeaveArcadeIdle::_disableAnalytics);
}

void LeaveArcadeIdle::Construct(LevelManager& levelManager, AnalyticsManager& analyticsManager,
                                ::Game::Levels::LevelDataManager& levelDataManager)
{
    _levelManager = levelManager;
    _analyticsManager = &analyticsManager;
    _levelDataManager = &levelDataManager;
}

Task<> LeaveArcadeIdle::Run()
{
    if (!_disableAnalytics)
    {
        _analyticsManager->SendFinishLevel(_levelManager->Config().AssetName(), 0, _levelManager->LevelCount(), 0,
                                           "level_close", _levelManager->PlayTime(), 0, "Arcade_Idle");
    }
    // Saved before the wait, so progress is already stored if the game is closed during the delay.
    _levelManager->SaveAllData();
    const auto& cycle = _levelDataManager->GetLevelCycle(::Game::Levels::LevelDataManager::CommonLineName);
    // Chosen before the wait, so a change of the current level number during the delay does not
    // alter the destination.
    const auto* target = &_storage->GetSavedLevel(cycle.CurrentLevelNumber);
    co_await WaitForDelay();
    co_await LoadLevel(target);
}

} // namespace Implementations::Arcade
