/*
 * Adds the prices, their handlers and the two installers to the type registry. `PurchasesManager`
 * is not among them, as its installer binds it in code.
 */
#include "Purchases/RegisterTypes.h"

#include "Purchases/PriceHandlers.h"
#include "Purchases/PurchasesManager.h"

void RegisterPurchasesTypes(Engine::TypeRegistry& types)
{
    types.Add<Implementations::Purchases::ItemPrice>();
    types.Add<Implementations::Purchases::ItemPriceHandler>();
    types.Add<Implementations::Purchases::PurchaseManagerInstaller>();
    types.Add<Implementations::Purchases::PurchasesServiceInstaller>();
    types.Add<Implementations::Purchases::ShardsPrice>();
    types.Add<Implementations::Purchases::ShardsPriceHandler>();
}
