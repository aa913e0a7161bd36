#pragma once

#include "Game/Levels/LevelLoaderTypes.h"
#include "Game/Levels/LevelsStorage.h"

class AnalyticsManager;

namespace Implementations::Arcade
{

class LevelManager;

/// Reports the visit, saves, and goes back to the level that the player had reached.
class LeaveArcadeIdle : public DelayedLevelLoader
{
public:
    static void Describe(Type<LeaveArcadeIdle>& type);
    void Construct(LevelManager& levelManager, AnalyticsManager& analyticsManager,
                   ::Game::Levels::LevelDataManager& levelDataManager);

private:
    Task<> Run() override;

    const ::Game::Levels::LevelsStorage* _storage = nullptr;
    bool _disableAnalytics = false;

    Ref<LevelManager> _levelManager;
    AnalyticsManager* _analyticsManager = nullptr;
    ::Game::Levels::LevelDataManager* _levelDataManager = nullptr;
};

} // namespace Implementations::Arcade
