#pragma once

#include "Inventory/IItemParameter.h"

namespace Implementations::Inventory
{

/// The definition of something that the player can own: a currency, a hero, a blade, a shard.
class ItemData : public Asset, public ParameterOwner
{
public:
    static constexpr int NoLimit = -1;

    static void Describe(Type<ItemData>& type);

    /// The most that can be owned, or `NoLimit`.
    int StackLimit() const { return _stackLimit; }

private:
    int _stackLimit = NoLimit;
};

/// A piece of another item. One full stack buys that item.
class ItemShardData : public ItemData
{
public:
    static void Describe(Type<ItemShardData>& type);

    const ItemData* TargetData() const { return _targetData; }

private:
    const ItemData* _targetData = nullptr;
};

} // namespace Implementations::Inventory
