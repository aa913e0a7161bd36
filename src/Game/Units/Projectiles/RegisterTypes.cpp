/*
 * Adds the three concrete projectiles to the type registry; the bases they share are not added on
 * their own.
 */
#include "Game/RegisterTypes.h"

#include "Game/Units/Projectiles/BoomerangBehaviour.h"
#include "Game/Units/Projectiles/DirectionalProjectileBehaviour.h"
#include "Game/Units/Projectiles/ShurikenBehaviour.h"

void RegisterProjectilesTypes(TypeRegistry& types)
{
    types.Add<Game::BoomerangBehaviour>();
    types.Add<Game::ShurikenBehaviour>();
    types.Add<Implementations::DirectionalProjectileBehaviour>();
}
