/*
 * Adds the shared enemy data and the player detector to the registry.
 */
#include "Game/RegisterTypes.h"

#include "Game/Units/Enemies/EnemyData.h"
#include "Game/Units/Enemies/PlayerDetector.h"

void RegisterEnemiesTypes(TypeRegistry& types)
{
    types.Add<EnemyData>();
    types.Add<PlayerDetector>();
}
