#pragma once

#include "Game/Systems/GameplayController.h"
#include "Game/Units/Bosses/Orvash/OrvashBehaviour.h"
#include "SaveSystem/SaveManager.h"

#include <deque>

namespace Implementations
{

/// How often a boss has been beaten. It changes the record in place, which reaches the file with the next save.
class EnemyDifficultyProvider
{
public:
    EnemyDifficultyProvider(::Game::SaveSystem::SaveManager& saveManager, std::string id)
        : _saveManager(&saveManager), _id(std::move(id))
    {
    }

    int GetDifficulty() const;
    void IncreaseDifficulty();

private:
    ::Game::SaveSystem::EnemyDifficulty* Find() const;

    ::Game::SaveSystem::SaveManager* _saveManager;
    std::string _id;
};

/// The top of the template of one copy, whose boss is inactive until his turn.
class OrvashInstance final : public Component
{
public:
    static void Describe(Type<OrvashInstance>& type) { type.Field("_orvash", &OrvashInstance::_orvash, Required); }

    OrvashBehaviour& Orvash() const { return *_orvash; }

private:
    Ref<OrvashBehaviour> _orvash;
};

/// Brings in one copy of the boss after another, one more for each earlier win, and keeps their ring of stations.
class OrvashController final : public Component
{
public:
    static void Describe(Type<OrvashController>& type);
    void Construct(::Game::Levels::LevelManager& levelManager, Assets::AssetsManager& assetsManager,
                   ::Game::SaveSystem::SaveManager& saveManager, ::Game::GameplayController& gameplayController);

    const Transform& TargetPoint() const { return *_points[_targetPoint]; }
    void NextPoint() { _targetPoint = (_targetPoint + 1) % _points.size(); }

private:
    void Awake() override { Prepare(); }
    void OnDisable() override { _assetsManager->RevokeAsset(_orvashPrefab); }
    Task<> Prepare();
    Task<> InitializeOrvashs(int difficulty);
    void SpawnOrvash();
    void HandleLevelStart();
    void HandleLevelFinish(bool won);
    Task<> HandleDeath();

    std::vector<Ref<Transform>> _points;
    const EnemyData* _orvashData = nullptr; // its name is the difficulty's id
    Assets::AddressableInstantiateContract<OrvashInstance> _orvashPrefab;
    float _spawnDelay = 0; // seconds from a death to the next copy

    Assets::AssetsManager* _assetsManager = nullptr;
    Ref<::Game::Levels::LevelManager> _levelManager;
    Ref<::Game::GameplayController> _gameplayController;
    std::optional<EnemyDifficultyProvider> _enemyDifficulty;
    std::deque<Ref<OrvashBehaviour>> _orvashsQueue;
    size_t _targetPoint = 0;
    bool _allCounted = false;
};

} // namespace Implementations
