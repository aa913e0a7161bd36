/*
 * Binds the advertisement service, the configured providers and the manager in the dependency
 * container. Providers and manager are existing objects, so each is injected by an explicit call.
 */
#include "Advertisements/Installers.h"

namespace Implementations::Advertisements
{

void AdvertisementsServiceInstaller::InstallBindings()
{
    using namespace Services::Advertisements;
    GetContainer().Bind<AdvertisementsService>().As<IAdvertisementsService, IAdvertisementsEventHandler>();
}

void AdvertisementsManagerInstaller::Describe(Type<AdvertisementsManagerInstaller>& type)
{
    type.Base<Installer>()
        .Field("_advertisementsProviders", &AdvertisementsManagerInstaller::_advertisementsProviders)
        .Field("_advertisementsManager", &AdvertisementsManagerInstaller::_advertisementsManager);
}

void AdvertisementsManagerInstaller::InstallBindings()
{
    // Each provider is injected right after its own binding, while later ones in the list are
    // still unbound; the manager is injected once all of them are bound.
    for (const auto& provider : _advertisementsProviders)
    {
        GetContainer().BindInstance(*provider).As<Services::Advertisements::IAdvertisementsProvider>();
        GetContainer().Inject(*provider);
    }
    GetContainer().BindInstance(_advertisementsManager);
    GetContainer().Inject(_advertisementsManager);
}

} // namespace Implementations::Advertisements
