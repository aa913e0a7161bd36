/*
 * Looks up the handler for a price's class and lets it report the status or make the purchase; an
 * unserved price gives null or false.
 */
#include "Services/Purchases/PurchasesService.h"

#include "Engine/Core/CompletedTask.h"

namespace Services::Purchases
{

PurchasesService::PurchasesService(const std::vector<IPriceHandler*>& handlers)
{
    for (IPriceHandler* handler : handlers)
    {
        // Throws on a second handler for the same class, before that handler is initialised.
        _priceHandlers.Add(handler->PriceType(), *handler);
        handler->Initialize();
    }
}

std::unique_ptr<IPriceStatus> PurchasesService::GetPriceStatus(const IPrice& price)
{
    IPriceHandler* handler = GetPriceHandler(price);
    return handler != nullptr ? handler->GetPriceStatus(price) : nullptr;
}

Task<bool> PurchasesService::TryPurchase(const IPrice& price)
{
    IPriceHandler* handler = GetPriceHandler(price);
    return handler != nullptr ? handler->TryPurchase(price) : CompletedTask(false);
}

} // namespace Services::Purchases
