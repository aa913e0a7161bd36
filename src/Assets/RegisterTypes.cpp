/*
 * Registers the asset installers, so that content can name them.
 */
#include "Assets/RegisterTypes.h"

#include "Assets/Installers.h"

void RegisterAssetsTypes(TypeRegistry& types)
{
    using namespace Implementations::Assets;
    types.Add<AssetsManagerInstaller>();
    types.Add<AssetsServiceInstaller>();
}
