#pragma once

#include "Engine/Injection/Installer.h"
#include "Purchases/Prices.h"

namespace Implementations::Purchases
{

/// The game's way to pay a price.
class PurchasesManager : public Object
{
public:
    void Construct(Services::Purchases::IPurchasesService& service) { _purchasesService = &service; }

    Task<bool> TryPurchase(const IPrice& price) const { return _purchasesService->TryPurchase(price); }
    /// Null when no handler serves the price.
    std::unique_ptr<IPriceStatus> GetPriceStatus(const IPrice& price) const
    {
        return _purchasesService->GetPriceStatus(price);
    }

private:
    Services::Purchases::IPurchasesService* _purchasesService = nullptr;
};

/// Creates the inventory, so it stands after the installers of the inventory and the save system.
class PurchaseManagerInstaller : public Installer
{
public:
    static void Describe(Type<PurchaseManagerInstaller>& type);
    void InstallBindings() override;

private:
    std::vector<std::shared_ptr<Services::Purchases::PriceHandlerBase>> _priceHandlers;
};

class PurchasesServiceInstaller : public Installer
{
public:
    void InstallBindings() override;
};

} // namespace Implementations::Purchases
