/*
 * Brings in copies of Orvash one after another, more of them as the saved difficulty rises.
 * Prepare loads and queues the copies, and whichever comes last, the end of that loading or the
 * start of the level, lets the first one in. A death brings the next from the queue after a delay,
 * and a won level raises the difficulty for later.
 */
#include "Game/Units/Bosses/Orvash/OrvashController.h"

namespace Implementations
{

int EnemyDifficultyProvider::GetDifficulty() const
{
    const auto* record = Find();
    // A boss without a record has not been beaten yet, which counts as 0.
    return record != nullptr ? record->level : 0;
}

void EnemyDifficultyProvider::IncreaseDifficulty()
{
    if (auto* record = Find())
        ++record->level;
    else
        _saveManager->ActualData()->enemiesDifficulty.push_back({_id, 1});
}

::Game::SaveSystem::EnemyDifficulty* EnemyDifficultyProvider::Find() const
{
    auto& records = _saveManager->ActualData()->enemiesDifficulty;
    const auto record = std::ranges::find(records, _id, &::Game::SaveSystem::EnemyDifficulty::id);
    return record != records.end() ? &*record : nullptr;
}

void OrvashController::Describe(Type<OrvashController>& type)
{
    type.Field("_points", &OrvashController::_points, Required)
        .Field("_orvashData", &OrvashController::_orvashData, Required)
        .Field("_orvashPrefab", &OrvashController::_orvashPrefab, Required)
        .Field("_spawnDelay", &OrvashController::_spawnDelay);
}

void OrvashController::Construct(::Game::Levels::LevelManager& levelManager, Assets::AssetsManager& assetsManager,
                                 ::Game::SaveSystem::SaveManager& saveManager,
                                 ::Game::GameplayController& gameplayController)
{
    _levelManager = levelManager;
    _assetsManager = &assetsManager;
    _gameplayController = gameplayController;
    _enemyDifficulty.emplace(saveManager, _orvashData->AssetName());
    levelManager.OnLevelFinished.Subscribe(this, &OrvashController::HandleLevelFinish);
    levelManager.OnLevelStarted.Subscribe(this, &OrvashController::HandleLevelStart);
}

Task<> OrvashController::Prepare()
{
    co_await InitializeOrvashs(_enemyDifficulty->GetDifficulty());
    // The list of points must not be empty, as one of them is drawn here.
    _targetPoint = static_cast<size_t>(Random().Range(0, static_cast<int>(_points.size())));
    _gameplayController->UpdateEnemyList();

    // Nobody comes in uncounted, so the level cannot be won early.
    _allCounted = true;
    if (_levelManager->LevelStarted())
        SpawnOrvash();
}

Task<> OrvashController::InitializeOrvashs(int difficulty)
{
    constexpr int MostExtraCopies = 2;
    // Difficulty 0 gives one copy, 1 gives two, and 2 or more gives three.
    for (int copy = 0; copy <= std::clamp(difficulty, 0, MostExtraCopies); ++copy)
    {
        const Ref<OrvashInstance> instance = co_await _assetsManager->GetAsset(_orvashPrefab);
        // Done before he is activated, because his first state asks the controller for a station.
        instance->Orvash().Initialize(*this);
        _orvashsQueue.emplace_back(instance->Orvash());
    }
}

void OrvashController::SpawnOrvash()
{
    // The station is settled before activation, as his teleport state places him on it.
    NextPoint();
    NextPoint();
    // Held in a Ref of its own, since pop_front destroys the queue's entry. The queue must not be
    // empty here: loading queues at least one copy, and HandleDeath checks.
    const Ref<OrvashBehaviour> boss = _orvashsQueue.front();
    _orvashsQueue.pop_front();
    boss->GetGameObject().SetActive(true);
    boss->OnDeath.Subscribe(this, &OrvashController::HandleDeath);
}

void OrvashController::HandleLevelStart()
{
    if (_allCounted)
        SpawnOrvash();
}

void OrvashController::HandleLevelFinish(bool won)
{
    if (won)
        _enemyDifficulty->IncreaseDifficulty();
}

Task<> OrvashController::HandleDeath()
{
    // The last copy has no successor.
    if (_orvashsQueue.empty())
        co_return;
    // Seconds to whole milliseconds: 1.5 becomes 1500.
    co_await Delay(static_cast<int>(_spawnDelay * 1000));
    SpawnOrvash();
}

} // namespace Implementations
