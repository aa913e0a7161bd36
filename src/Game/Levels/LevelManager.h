#pragma once

#include "Game/Levels/LevelsStorage.h"
#include "Game/Tools/Timers.h"
#include "Rewards/Rewards.h"

class AnalyticsManager;
class ITimeManager;

namespace Implementations::Rewards
{
class RewardsManager;
}

namespace Game
{
class GameplayController;
}

namespace Game::SaveSystem
{
class GameManager;
}

namespace Game::Levels
{

class LevelCycle;
class LevelDataManager;

/// The level that a scene plays: its start and end, what is reported and saved of them, and its reward.
class LevelManager : public Component
{
public:
    using IReward = Services::Rewards::IReward;

    static void Describe(Type<LevelManager>& type);
    void Construct(SaveSystem::GameManager& gameManager, LevelDataManager& levelDataManager, ITimeManager& timeManager,
                   AnalyticsManager& analyticsManager, Implementations::Rewards::RewardsManager& rewardsManager,
                   GameplayController& gameplayController);

    void StartLevel();
    /// Ignored unless the level is under way.
    void ComplateLevel();
    void FailLevel();
    /// Only moves the cycle on; the caller loads the next level.
    void SkipLevel();

    /// Sends "level_finish" for this attempt.
    void ReportFinish(const std::string& result) const;

    bool LevelStarted() const { return _levelStarted; }
    bool LevelFinished() const { return _levelFinished; }
    LevelCycle& CurrentCycle() const { return *_currentCycle; }
    const LevelsStorage& Storage() const { return *_storage; }
    const LevelConfig& Config() const { return *_currentLevel; }
    /// With everything random in it already drawn. Null for a level without one, and before the creation step.
    const IReward* Reward() const { return _reward.get(); }
    /// Real seconds since the start.
    float PlayTime() const { return _timer.Time; }
    float Progress() const;
    bool IsBossLevel() const { return Config().BossData() != nullptr; }
    /// How often any level has been started.
    int LevelCount() const;
    /// The number that the player sees, which goes on growing from loop to loop.
    int LevelNumber() const;
    /// As it was when the scene loaded.
    int LevelLoopNumber() const { return _startLoopNumber; }
    int ActualLevelLoopNumber() const;

    Event<> OnLevelStarted;
    /// True when won.
    Event<bool> OnLevelFinished;

private:
    void Awake() override;
    void Update() override { _timer.Tick(Time::UnscaledDelta()); }
    void OnApplicationPause(bool paused) override;

    static std::shared_ptr<IReward> GetConvertedReward(const std::shared_ptr<IReward>& reward);
    void ReportFinish(const std::string& result, float time, float progress) const;
    void ReportAbandonedLevel() const;
    void AdvanceCycle() const;

    const LevelConfig* _currentLevel = nullptr;
    const LevelsStorage* _storage = nullptr;
    const Implementations::Rewards::RewardData* _rewardData = nullptr;

    SaveSystem::GameManager* _gameManager = nullptr;
    LevelDataManager* _levelDataManager = nullptr;
    ITimeManager* _timeManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    Ref<GameplayController> _gameplayController;

    LevelCycle* _currentCycle = nullptr;
    StopWatch _timer{0, false};
    std::shared_ptr<IReward> _reward;
    int _startLoopNumber = 0;
    bool _levelStarted = false;
    bool _levelFinished = false;
};

/// Lets content react to the level's start and end.
class LevelManagerEventsHandler : public Component
{
public:
    static void Describe(Type<LevelManagerEventsHandler>& type);
    void Construct(LevelManager& levelManager);

    ActionList<> OnLevelStarted;
    ActionList<bool> OnLevelFinished;
    ActionList<> OnVictory;
    ActionList<> OnLose;

private:
    void HandleFinish(bool won) const;
};

} // namespace Game::Levels
