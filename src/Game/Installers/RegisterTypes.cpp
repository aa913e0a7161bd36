/*
 * Adds the links asset, the installers with their composition root, and the display settings
 * component to the type registry.
 */
#include "Game/RegisterTypes.h"

#include "Game/Installers/AppLinks.h"
#include "Game/Installers/GameInstaller.h"
#include "Game/Installers/GameSystemSettings.h"
#include "Game/Installers/SignalsInstaller.h"

void RegisterInstallersTypes(TypeRegistry& types)
{
    types.Add<AppLinks>();
    types.Add<Game::Installers::GameInstaller>();
    types.Add<Game::Installers::GameRootInstaller>();
    types.Add<Game::Installers::SignalsInstaller>();
    types.Add<GameSystemSettings>();
}
