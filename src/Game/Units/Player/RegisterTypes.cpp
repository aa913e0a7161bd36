/*
 * Adds the hero's components and their tuning asset to the type registry, through a single call.
 */
#include "Game/RegisterTypes.h"

#include "Game/Units/Player/Player.h"
#include "Game/Units/Player/PlayerController.h"
#include "Game/Units/Player/PlayerLimiter.h"

void RegisterPlayerTypes(TypeRegistry& types)
{
    types.Add<Player>();
    types.Add<PlayerController>();
    types.Add<PlayerData>();
    types.Add<PlayerLimiter>();
    types.Add<PlayerMovement>();
}
