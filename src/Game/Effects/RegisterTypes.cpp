/*
 * Enters the player, throwblade and sprite flashing effects in the given registry, one Add for
 * each type.
 */
#include "Game/RegisterTypes.h"

#include "Game/Effects/PlayerEffects.h"
#include "Game/Effects/SpriteFlashing.h"
#include "Game/Effects/ThrowbladeEffects.h"

void RegisterEffectsTypes(TypeRegistry& types)
{
    types.Add<Game::Effects::PlayerEffects>();
    types.Add<ThrowbladeEffects>();
    types.Add<Implementations::Effects::SpriteFlashing>();
}
