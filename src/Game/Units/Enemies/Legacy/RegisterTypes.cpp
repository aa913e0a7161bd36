/*
 * Adds the leaping enemy, its detector and its death events to the type registry.
 */
#include "Game/RegisterTypes.h"

#include "Game/Units/Enemies/Legacy/Enemy.h"
#include "Game/Units/Enemies/Legacy/EnemyDetector.h"
#include "Game/Units/Enemies/Legacy/EnemyEvents.h"

void RegisterLegacyEnemyTypes(TypeRegistry& types)
{
    types.Add<Enemy>();
    types.Add<EnemyDetector>();
    types.Add<EnemyEvents>();
}
