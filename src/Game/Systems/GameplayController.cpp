/*
 * Counts the enemies, follows their deaths and reports the level's result to the level manager.
 * UpdateEnemyList may run again to pick up newcomers; each death lowers the count, and the
 * player's death fails the level whatever the count.
 */
#include "Game/Systems/GameplayController.h"

#include "Engine/Scene/SceneManager.h"
#include "Game/Levels/LevelManager.h"
#include "Game/Units/Enemies/BaseEnemy.h"
#include "Game/Units/Player/Player.h"

namespace Game
{

void GameplayController::Construct(Player& player, Levels::LevelManager& level)
{
    _levelManager = level;
    player.OnDeath.Subscribe(this, &GameplayController::HandlePlayerDeath);
}

void GameplayController::UpdateEnemyList()
{
    for (BaseEnemy* enemy : FindComponents<BaseEnemy>(Inactive::Include))
    {
        // Without this check, a second count would list the enemy's config twice and subscribe to
        // its death again.
        if (std::ranges::find(_counted, Ref(enemy)) != _counted.end())
            continue;
        _counted.emplace_back(enemy);
        _configs.push_back(&enemy->Config());
        ++_enemiesCount;
        enemy->OnDeath.Subscribe(this, &GameplayController::HandleBaseEnemyDeath);
    }
    _initialized = true;
    OnInitialized.Invoke();
}

float GameplayController::Progress() const
{
    const auto counted = static_cast<float>(_configs.size());
    // With 8 counted and 6 alive this is (8 - 6) / 8 = 0.25. The empty case avoids a division by
    // zero.
    return _configs.empty() ? 0 : Clamp01((counted - static_cast<float>(_enemiesCount)) / counted);
}

void GameplayController::HandleBaseEnemyDeath(BaseEnemy& enemy)
{
    // The level is completed before OnEnemyDead is raised for the last enemy.
    if (--_enemiesCount == 0)
        _levelManager->ComplateLevel();
    OnEnemyDead.Invoke(enemy.Config());
}

void GameplayController::HandlePlayerDeath() const
{
    _levelManager->FailLevel();
}

} // namespace Game
