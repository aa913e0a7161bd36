/*
 * Ties a level asset's fields to their names in authored data; only the implementation scene is
 * required, so the last level or boss entry can be absent.
 */
#include "Game/Levels/LevelConfig.h"

namespace Game::Levels
{

void LevelConfig::Describe(Type<LevelConfig>& type)
{
    type.Field("_sceneImplementation", &LevelConfig::_sceneImplementation, Required)
        .Field("_sceneEnvironment", &LevelConfig::_sceneEnvironment)
        .Field("_sceneUI", &LevelConfig::_sceneUI)
        .Field("_number", &LevelConfig::_number)
        .Field("_nextLevel", &LevelConfig::_nextLevel)
        .Field("_bossData", &LevelConfig::_bossData);
}

} // namespace Game::Levels
