/*
 * Adds the five sentinel enemy behaviours to the type registry, one call for each, so a new kind
 * is registered by adding its include and its own Add call.
 */
#include "Game/RegisterTypes.h"

#include "Game/Units/Enemies/Sentinels/BoomerangThrowerBehaviour.h"
#include "Game/Units/Enemies/Sentinels/GuardEnemyBehaviour.h"
#include "Game/Units/Enemies/Sentinels/PatrolEnemyBehaviour.h"
#include "Game/Units/Enemies/Sentinels/RollingEnemyBehaviour.h"
#include "Game/Units/Enemies/Sentinels/ThrowerEnemyBehaviour.h"

void RegisterSentinelsTypes(TypeRegistry& types)
{
    types.Add<Game::BoomerangThrowerBehaviour>();
    types.Add<Game::GuardEnemyBehaviour>();
    types.Add<Game::PatrolEnemyBehaviour>();
    types.Add<Game::RollingEnemyBehaviour>();
    types.Add<Game::ThrowerEnemyBehaviour>();
}
