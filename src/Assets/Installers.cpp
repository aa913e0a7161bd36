/*
 * Binds the asset service with its three providers, which share one interface, and separately the
 * manager that forwards to it. The manager's Construct takes IAssetsService, so its container must
 * be able to resolve that.
 */
#include "Assets/Installers.h"

#include "Assets/AssetsManager.h"
#include "Assets/Providers.h"

namespace Implementations::Assets
{

void AssetsServiceInstaller::InstallBindings()
{
    using Services::Assets::IAssetsProvider;
    GetContainer().Bind<Services::Assets::AssetsService>().As<Services::Assets::IAssetsService>();
    GetContainer().Bind<AddressableLoadProvider>().As<IAssetsProvider>();
    GetContainer().Bind<AddressableInstantiateProvider>().As<IAssetsProvider>();
    GetContainer().Bind<ObjectInstantiateProvider>().As<IAssetsProvider>();
}

void AssetsManagerInstaller::InstallBindings()
{
    GetContainer().Bind<AssetsManager>();
}

} // namespace Implementations::Assets
