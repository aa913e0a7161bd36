/*
 * Adds the two save system installers to the type registry.
 */
#include "SaveSystem/RegisterTypes.h"

#include "SaveSystem/GameManager.h"

void RegisterSaveSystemTypes(Engine::TypeRegistry& types)
{
    types.Add<Game::SaveSystem::GameManagerInstaller>();
    types.Add<Game::SaveSystem::SaveManagerInstaller>();
}
