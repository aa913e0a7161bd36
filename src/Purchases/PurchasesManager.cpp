/*
 * Wires purchases into the injection container: the service behind its interface, the handlers
 * that content lists, and the manager.
 */
#include "Purchases/PurchasesManager.h"

namespace Implementations::Purchases
{

void PurchaseManagerInstaller::Describe(Type<PurchaseManagerInstaller>& type)
{
    type.Base<Installer>().Field("_priceHandlers", &PurchaseManagerInstaller::_priceHandlers);
}

void PurchaseManagerInstaller::InstallBindings()
{
    for (const auto& handler : _priceHandlers)
    {
        GetContainer().BindOwned(handler).As<Services::Purchases::IPriceHandler>();
        // The container did not build this handler, so its dependencies, such as the inventory,
        // are filled in here.
        GetContainer().Inject(*handler);
    }
    GetContainer().Bind<PurchasesManager>();
}

void PurchasesServiceInstaller::InstallBindings()
{
    GetContainer().Bind<Services::Purchases::PurchasesService>().As<Services::Purchases::IPurchasesService>();
}

} // namespace Implementations::Purchases
