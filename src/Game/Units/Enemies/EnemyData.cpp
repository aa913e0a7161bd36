/*
 * Registers the tuning values of an enemy under string names, including the private icon prefab,
 * which a static member of the class can reach.
 */
#include "Game/Units/Enemies/EnemyData.h"

void EnemyData::Describe(Engine::Type<EnemyData>& type)
{
    type.Field("Type", &EnemyData::Type)
        .Field("Speed", &EnemyData::Speed)
        .Field("AggroDuration", &EnemyData::AggroDuration)
        .Field("MaxHealth", &EnemyData::MaxHealth)
        .Field("ViewRadius", &EnemyData::ViewRadius)
        .Field("DistanceToWallDetect", &EnemyData::DistanceToWallDetect)
        .Field("_gameplayIconPrefab", &EnemyData::_gameplayIconPrefab);
}
