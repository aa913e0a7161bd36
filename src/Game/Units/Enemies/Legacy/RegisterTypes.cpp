#include "Game/RegisterTypes.h"

#include "Game/Units/Enemies/Legacy/Enemy.h"
#include "Game/Units/Enemies/Legacy/EnemyDetector.h"

void RegisterLegacyEnemyTypes(TypeRegistry& types)
{
    types.Add<Enemy>();
    types.Add<EnemyDetector>();
}
