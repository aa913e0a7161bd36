/*
 * Adds the token assets, the installer and the unlocker to the registry; TokensManager is bound by
 * its installer instead.
 */
#include "Game/RegisterTypes.h"

#include "Game/Tokens/LevelTokenUnlocker.h"
#include "Game/Tokens/TokensManager.h"

void RegisterTokensTypes(TypeRegistry& types)
{
    types.Add<Token>();
    types.Add<TokensConfig>();
    types.Add<TokensManagerInstaller>();
    types.Add<LevelTokenUnlocker>();
}
