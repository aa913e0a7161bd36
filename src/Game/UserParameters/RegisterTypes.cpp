/*
 * Registers the start-choices asset and the installer that binds the manager.
 */
#include "Game/RegisterTypes.h"

#include "Game/UserParameters/UserParametersManager.h"

void RegisterUserParametersTypes(TypeRegistry& types)
{
    types.Add<UserParametersConfig>();
    types.Add<UserParametersManagerInstaller>();
}
