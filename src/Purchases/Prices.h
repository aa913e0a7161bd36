/*
 * Describes costs as content data: a stated amount of one item, or as many shards as a stack
 * holds. `Describe` ties the fields to their content names, and the price handlers read them back
 * through `Data` and `Amount`.
 */
#pragma once

#include "Inventory/Item.h"
#include "Services/Purchases/PurchasesService.h"

namespace Implementations::Purchases
{

using Services::Purchases::IPrice;
using Services::Purchases::IPriceStatus;

/// An amount of one item.
class ItemPrice : public Object, public IPrice
{
public:
    static void Describe(Type<ItemPrice>& type)
    {
        // The check lets 0 through and refuses -1. The two-argument constructor makes no such
        // test.
        type.Field("_data", &ItemPrice::_data, Required)
            .Field("_amount", &ItemPrice::_amount)
            .Check([](const ItemPrice& price) { return price._amount >= 0; }, "_amount is negative");
    }

    ItemPrice() = default;
    ItemPrice(const Inventory::ItemData* data, int amount) : _data(data), _amount(amount) {}

    const Inventory::ItemData* Data() const { return _data; }
    int Amount() const { return _amount; }

private:
    const Inventory::ItemData* _data = nullptr;
    int _amount = 0;
};

/// One full stack of a shard.
class ShardsPrice : public Object, public IPrice
{
public:
    static void Describe(Type<ShardsPrice>& type) { type.Field("_data", &ShardsPrice::_data, Required); }

    const Inventory::ItemData* Data() const { return _data; }
    // Taken from the item, so `_data` must be set before this is called.
    int Amount() const { return _data->StackLimit(); }

private:
    const Inventory::ItemData* _data = nullptr;
};

struct ItemPriceStatus : IPriceStatus
{
};

struct ShardsPriceStatus : IPriceStatus
{
    Ref<Inventory::Item> shardItem;
    int currentAmount = 0;
    int targetAmount = 0;
};

} // namespace Implementations::Purchases
