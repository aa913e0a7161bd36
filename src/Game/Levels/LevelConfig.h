#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Game/Units/Enemies/EnemyData.h"

namespace Game::Levels
{

/// One level. Its asset name is the level's name in analytics.
class LevelConfig : public Asset
{
public:
    static void Describe(Type<LevelConfig>& type);

    const SceneReference& SceneImplementation() const { return _sceneImplementation; }
    const SceneReference& SceneEnvironment() const { return _sceneEnvironment; }
    const SceneReference& SceneUI() const { return _sceneUI; }
    int Number() const { return _number; }
    /// The last level of a cycle points back to an earlier one.
    const LevelConfig* NextLevel() const { return _nextLevel; }
    /// Null on an ordinary level.
    const EnemyData* BossData() const { return _bossData; }

private:
    SceneReference _sceneImplementation;
    SceneReference _sceneEnvironment;
    SceneReference _sceneUI;
    int _number = 0;
    const LevelConfig* _nextLevel = nullptr;
    const EnemyData* _bossData = nullptr;
};

} // namespace Game::Levels
