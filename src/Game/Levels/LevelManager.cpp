/*
 * Carries one attempt at a level from start to win, loss or skip, and keeps analytics, save data
 * and the level cycle in step with it. StartLevel opens the attempt, and two flags then decide
 * which later calls still count. A win or a skip moves the cycle to the next level before anything
 * is reported or saved. Time and progress are also written to the preferences when the application
 * pauses, and Awake in a later scene reports them if the game never resumed. A second component
 * passes the start and finish events on to lists that content can fill.
 */
#include "Game/Levels/LevelManager.h"

#include "Analytics/AnalyticsManager.h"
#include "Engine/Core/Application.h"
#include "Engine/Storage/Preferences.h"
#include "Game/InputService/TimeManager.h"
#include "Game/Levels/LevelDataManager.h"
#include "Game/Systems/GameplayController.h"
#include "SaveSystem/GameManager.h"
#include "SaveSystem/PreferenceKeys.h"

namespace Game::Levels
{

namespace
{
/// The first levels teach the game, and later loops leave them out.
constexpr int LevelsPlayedOnce = 3;
} // namespace

void LevelManager::Describe(Type<LevelManager>& type)
{
    type.Field("_currentLevel", &LevelManager::_currentLevel, Required)
        .Field("_storage", &LevelManager::_storage, Required)
        .Field("_rewardData", &LevelManager::_rewardData)
        .Action("StartLevel", &LevelManager::StartLevel);
}

// Only addresses are kept, so the services must outlive this component. The described fields must
// be filled by now, because the cycle is looked up by the storage's name, and Awake already
// reports through the analytics manager set here.
void LevelManager::Construct(SaveSystem::GameManager& gameManager, LevelDataManager& levelDataManager,
                             ITimeManager& timeManager, AnalyticsManager& analyticsManager,
                             Implementations::Rewards::RewardsManager& /*rewardsManager*/,
                             GameplayController& gameplayController)
{
    _gameManager = &gameManager;
    _levelDataManager = &levelDataManager;
    _timeManager = &timeManager;
    _analyticsManager = &analyticsManager;
    _gameplayController = gameplayController;
    _currentCycle = &levelDataManager.GetLevelCycle(Storage().CycleName());
    // A copy, because AdvanceCycle may raise the cycle's own number before the finish is reported.
    // Start and finish of one attempt thus carry the same loop number.
    _startLoopNumber = _currentCycle->LevelLoopNumber;
}

void LevelManager::Awake()
{
    Application::Current().Display() = {.targetFrameRate = 60, .vSyncCount = 0, .neverSleep = true};
    if (_rewardData != nullptr)
        _reward = GetConvertedReward(_rewardData->SharedReward());
    ReportAbandonedLevel();
}

// Settles random content once, so that later readers of the reward see the same items. A bundle is
// rebuilt with each part passed through this function again, which also covers bundles inside
// bundles. A reward of another kind comes back as the same shared object, and null comes back as
// null.
std::shared_ptr<LevelManager::IReward> LevelManager::GetConvertedReward(const std::shared_ptr<IReward>& reward)
{
    using namespace Implementations::Rewards;
    if (const auto* bundle = dynamic_cast<const ComplexReward*>(reward.get()))
    {
        // The transform writes over this local list and leaves the bundle's own as it was.
        std::vector<std::shared_ptr<IReward>> converted = bundle->Rewards();
        std::ranges::transform(converted, converted.begin(), &GetConvertedReward);
        return std::make_shared<ComplexReward>(std::move(converted));
    }
    if (const auto* table = dynamic_cast<const RandomItemReward*>(reward.get()))
        return std::make_shared<ItemReward>(table->GetItemReward());
    return reward;
}

float LevelManager::Progress() const
{
    return _gameplayController->Progress();
}

int LevelManager::LevelCount() const
{
    return _levelDataManager->LevelsStartsCount();
}

int LevelManager::LevelNumber() const
{
    // Each loop adds the levels that are repeated. With 10 levels, level 4 in loop 1 gives 4 + 1 *
    // (10 - 3) = 11, which follows level 10 of loop 0.
    return Config().Number() + _startLoopNumber * (Storage().LevelsCount() - LevelsPlayedOnce);
}

int LevelManager::ActualLevelLoopNumber() const
{
    return _currentCycle->LevelLoopNumber;
}

void LevelManager::StartLevel()
{
    if (_levelStarted)
        return;
    // Raised before the report, so that the count sent with it includes this start.
    _levelDataManager->IncreaseStartsCount();
    _levelStarted = true;
    _analyticsManager->StartLevel(Config().AssetName(), LevelNumber(), LevelCount(), _startLoopNumber, IsBossLevel());
    _timer.Start();
    OnLevelStarted.Invoke();
    _gameManager->SaveAllData();
}

void LevelManager::ComplateLevel()
{
    if (_levelFinished || !_levelStarted)
        return;
    // Throws when no level follows, and by standing first it does so before the level is marked
    // finished, reported or saved. Listeners of the finish event find the cycle already on the
    // next level.
    AdvanceCycle();
    _levelFinished = true;
    _timeManager->SetTimeScaleByDefault();
    ReportFinish("win");
    OnLevelFinished.Invoke(true);
    _gameManager->SaveAllData();
}

void LevelManager::FailLevel()
{
    // Shares its flag with the win, so whichever comes first stands and OnLevelFinished is raised
    // at most once. The cycle is not advanced, which leaves this level as the current one.
    if (_levelFinished)
        return;
    _levelFinished = true;
    _timeManager->SetTimeScaleByDefault();
    OnLevelFinished.Invoke(false);
}

void LevelManager::SkipLevel()
{
    // Raises no OnLevelFinished, so subscribers don't hear of a skip.
    AdvanceCycle();
    _timeManager->SetTimeScaleByDefault();
    ReportFinish("skip");
    _gameManager->SaveAllData();
}

void LevelManager::AdvanceCycle() const
{
    const LevelConfig* next = Config().NextLevel();
    if (next == nullptr)
        throw std::logic_error(fmt::format("No level follows {}", Config().AssetName()));
    // A lower number means that the sequence has wrapped round: going from 10 to 4 begins a new
    // loop, going from 4 to 5 does not.
    if (next->Number() < Config().Number())
        ++_currentCycle->LevelLoopNumber;
    _currentCycle->CurrentLevelNumber = next->Number();
}

void LevelManager::ReportFinish(const std::string& result) const
{
    ReportFinish(result, PlayTime(), Progress());
}

void LevelManager::ReportFinish(const std::string& result, float time, float progress) const
{
    // Time and progress are parameters because ReportAbandonedLevel passes stored values instead
    // of the live ones.
    _analyticsManager->SendFinishLevel(Config().AssetName(), LevelNumber(), LevelCount(), _startLoopNumber, result,
                                       time, progress, IsBossLevel());
}

// A game in the background may be closed without notice, so the report is prepared now and sent by the next run.
void LevelManager::OnApplicationPause(bool paused)
{
    if (!_levelStarted)
        return;
    auto& preferences = GetSystem<Preferences>();
    // Coming back writes 0 again, so the mark stays at 1 only if the run ends while paused.
    preferences.SetInt(SaveSystem::PreferenceKeys::RequireQuitEventSent, paused ? 1 : 0);
    // Kept in whole seconds: 12.6 is stored as 13.
    preferences.SetInt(SaveSystem::PreferenceKeys::LastPlayTime, RoundToInt(PlayTime()));
    preferences.SetFloat(SaveSystem::PreferenceKeys::LastLevelProgress, Progress());
}

void LevelManager::ReportAbandonedLevel() const
{
    auto& preferences = GetSystem<Preferences>();
    if (preferences.GetInt(SaveSystem::PreferenceKeys::RequireQuitEventSent) != 1)
        return;
    // Cleared before sending, so that the next scene's Awake does not report the same run again.
    // Time and progress come from the preferences, while the level's name and number are those of
    // this scene.
    preferences.SetInt(SaveSystem::PreferenceKeys::RequireQuitEventSent, 0);
    ReportFinish("game_closed", static_cast<float>(preferences.GetInt(SaveSystem::PreferenceKeys::LastPlayTime)),
                 preferences.GetFloat(SaveSystem::PreferenceKeys::LastLevelProgress));
}

void LevelManagerEventsHandler::Describe(Type<LevelManagerEventsHandler>& type)
{
    type.Field("OnLevelStarted", &LevelManagerEventsHandler::OnLevelStarted)
        .Field("OnLevelFinished", &LevelManagerEventsHandler::OnLevelFinished)
        .Field("OnVictory", &LevelManagerEventsHandler::OnVictory)
        .Field("OnLose", &LevelManagerEventsHandler::OnLose);
}

void LevelManagerEventsHandler::Construct(LevelManager& levelManager)
{
    levelManager.OnLevelStarted.Subscribe(this, [this] { OnLevelStarted.Invoke(); });
    levelManager.OnLevelFinished.Subscribe(this, &LevelManagerEventsHandler::HandleFinish);
}

void LevelManagerEventsHandler::HandleFinish(bool won) const
{
    // The general event goes out first, then exactly one of the two specific ones.
    OnLevelFinished.Invoke(won);
    (won ? OnVictory : OnLose).Invoke();
}

} // namespace Game::Levels
