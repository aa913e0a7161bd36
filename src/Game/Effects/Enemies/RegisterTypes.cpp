/*
 * Enters the effect components for enemies, their deaths and projectiles in the given registry,
 * one Add for each type.
 */
#include "Game/RegisterTypes.h"

#include "Game/Effects/Enemies/EnemyEffects.h"
#include "Game/Effects/Enemies/ProjectileEffects.h"

void RegisterEnemyEffectsTypes(TypeRegistry& types)
{
    types.Add<ProjectileEffects>();
    types.Add<RollingEnemyEffects>();
    types.Add<Game::Effects::BoomerangEffects>();
    types.Add<Game::Effects::EnemyDeathMonocromeFX>();
    types.Add<Game::Effects::EnemyDeathParticles>();
}
