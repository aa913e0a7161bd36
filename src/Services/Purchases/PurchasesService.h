#pragma once

#include "Services/ClassRegistry.h"

// A price is passed by reference and must last until its task is done. The game's handlers answer at once.
namespace Services::Purchases
{

/// What the player gives up.
class IPrice
{
public:
    virtual ~IPrice() = default;
};

class IPriceStatus
{
public:
    virtual ~IPriceStatus() = default;
};

class IPriceHandler
{
public:
    virtual ~IPriceHandler() = default;

    virtual RuntimeClass PriceType() const = 0;
    virtual void Initialize() = 0;
    virtual std::unique_ptr<IPriceStatus> GetPriceStatus(const IPrice& price) = 0;
    virtual Task<bool> TryPurchase(const IPrice& price) = 0;
};

/// A handler that content can name and the container can bind.
class PriceHandlerBase : public Object, public IPriceHandler
{
};

/// Base of the handler for prices of class `T`.
template <class T>
class PriceHandler : public PriceHandlerBase
{
public:
    RuntimeClass PriceType() const override { return RuntimeClass::Of<T>(); }
    virtual bool CanPurchase(const IPrice& price) const = 0;
};

class IPurchasesService
{
public:
    virtual ~IPurchasesService() = default;

    /// Null when no handler serves the price.
    virtual std::unique_ptr<IPriceStatus> GetPriceStatus(const IPrice& price) = 0;
    virtual Task<bool> TryPurchase(const IPrice& price) = 0;
};

/// Hands each price to the handler of its class.
class PurchasesService : public Object, public IPurchasesService
{
public:
    explicit PurchasesService(const std::vector<IPriceHandler*>& handlers);

    std::unique_ptr<IPriceStatus> GetPriceStatus(const IPrice& price) override;
    Task<bool> TryPurchase(const IPrice& price) override;
    IPriceHandler* GetPriceHandler(const IPrice& price) { return _priceHandlers.Find(price); }

private:
    ClassRegistry<IPriceHandler> _priceHandlers;
};

} // namespace Services::Purchases
