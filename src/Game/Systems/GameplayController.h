#pragma once

#include "Game/Units/Enemies/EnemyData.h"

class Player;

namespace Game
{

class BaseEnemy;

namespace Levels
{
class LevelManager;
}

/// The referee: the level is won when its last enemy dies, and lost when the hero does.
class GameplayController : public Component
{
public:
    void Construct(Player& player, Levels::LevelManager& level);

    /// Counts the enemies, active or not, that were not counted before.
    void UpdateEnemyList();

    /// One entry for each counted enemy, in the order counted.
    const std::vector<const EnemyData*>& EnemyConfigs() const { return _configs; }
    /// The share of the counted enemies that have died.
    float Progress() const;
    bool Initialized() const { return _initialized; }

    /// Raised after each count.
    Event<> OnInitialized;
    Event<const EnemyData&> OnEnemyDead;

private:
    void Start() override { UpdateEnemyList(); }

    void HandleBaseEnemyDeath(BaseEnemy& enemy);
    void HandlePlayerDeath() const;

    Ref<Levels::LevelManager> _levelManager;
    std::vector<Ref<BaseEnemy>> _counted;
    std::vector<const EnemyData*> _configs;
    int _enemiesCount = 0; // still alive
    bool _initialized = false;
};

} // namespace Game
