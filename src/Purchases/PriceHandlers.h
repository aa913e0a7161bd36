/*
 * Pays prices out of the inventory and reports what a price asks for. Queries and payments alike
 * go through `Served`, which narrows the interface to the handler's own price class and checks the
 * catalogue before the inventory is touched. `Construct` must run first, as the inventory pointer
 * starts as null and is used unchecked.
 */
#pragma once

#include "Engine/Core/CompletedTask.h"
#include "Inventory/InventoryManager.h"
#include "Purchases/Prices.h"

namespace Implementations::Purchases
{

/// Takes the `Amount` of a price's `Data` out of the inventory.
template <class Price>
class InventoryPriceHandler : public Services::Purchases::PriceHandler<Price>
{
public:
    void Construct(Inventory::InventoryManager& inventory) { _inventory = &inventory; }
    void Initialize() override {}

    bool CanPurchase(const IPrice& price) const override
    {
        const Price* served = Served(price);
        return served != nullptr && _inventory->ContainsItem(served->Data()->ID(), served->Amount());
    }

    Task<bool> TryPurchase(const IPrice& price) override
    {
        const Price* served = Served(price);
        return CompletedTask(served != nullptr && OwnedItem(*served).AmountParameter().Remove(served->Amount()));
    }

protected:
    /// Null for a price of another class, or of an item that the catalogue lacks.
    const Price* Served(const IPrice& price) const
    {
        // The cast gives null for another price class, and `&&` then keeps `Data` from being
        // called on it.
        const auto* served = dynamic_cast<const Price*>(&price);
        return served != nullptr && _inventory->IsInCatalogue(served->Data()) ? served : nullptr;
    }

    // The item is dereferenced unchecked, so pass only a price that `Served` has returned.
    Inventory::Item& OwnedItem(const Price& served) const { return *_inventory->GetItem(served.Data()->ID(), true); }

private:
    Inventory::InventoryManager* _inventory = nullptr;
};

class ItemPriceHandler : public InventoryPriceHandler<ItemPrice>
{
public:
    std::unique_ptr<IPriceStatus> GetPriceStatus(const IPrice&) override { return std::make_unique<ItemPriceStatus>(); }
};

class ShardsPriceHandler : public InventoryPriceHandler<ShardsPrice>
{
public:
    std::unique_ptr<IPriceStatus> GetPriceStatus(const IPrice& price) override
    {
        // A price that `Served` rejects still gets a status, with both amounts left at 0.
        auto status = std::make_unique<ShardsPriceStatus>();
        if (const ShardsPrice* shards = Served(price))
        {
            status->shardItem = OwnedItem(*shards);
            // Copied as it stands now: 3 shards held against a stack limit of 10 read as 3 of 10.
            status->currentAmount = status->shardItem->AmountParameter().Amount();
            status->targetAmount = shards->Amount();
        }
        return status;
    }
};

} // namespace Implementations::Purchases
