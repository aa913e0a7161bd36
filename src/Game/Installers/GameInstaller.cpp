/*
 * Runs three lists of installers against one container, the base ones first, then services, then
 * managers.
 */
#include "Game/Installers/GameInstaller.h"

namespace Game::Installers
{

void GameInstaller::Describe(Type<GameInstaller>& type)
{
    type.Field("_baseInstallers", &GameInstaller::_baseInstallers)
        .Field("_servicesInstallers", &GameInstaller::_servicesInstallers)
        .Field("_managersInstallers", &GameInstaller::_managersInstallers);
}

void GameInstaller::Install(Container& container) const
{
    for (const auto* list : {&_baseInstallers, &_servicesInstallers, &_managersInstallers})
    {
        for (const auto& installer : *list)
        {
            // Injection happens just before each installer binds, not for all of them up front, so
            // an installer can be given what earlier ones have bound.
            container.Inject(*installer);
            installer->InstallBindings();
        }
    }
}

void GameRootInstaller::Describe(Type<GameRootInstaller>& type)
{
    type.Field("_gameInstaller", &GameRootInstaller::_gameInstaller, Required);
}

} // namespace Game::Installers
