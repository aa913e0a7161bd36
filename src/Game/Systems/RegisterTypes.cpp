/*
 * Adds GameplayController to the registry that is passed in.
 */
#include "Game/RegisterTypes.h"

#include "Game/Systems/GameplayController.h"

void RegisterSystemsTypes(TypeRegistry& types)
{
    types.Add<Game::GameplayController>();
}
