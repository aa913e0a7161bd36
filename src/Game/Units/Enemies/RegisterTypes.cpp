#include "Game/RegisterTypes.h"

#include "Game/Units/Enemies/EnemyData.h"

void RegisterEnemiesTypes(TypeRegistry& types)
{
    types.Add<EnemyData>();
}
