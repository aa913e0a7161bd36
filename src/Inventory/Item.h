#pragma once

#include "Inventory/ItemData.h"
#include "Inventory/SavedRecord.h"

namespace Implementations::Inventory
{

/// What the player owns of one kind of item.
class Item : public SavedRecord
{
public:
    Item(const ItemData& data, int startAmount) : SavedRecord(data.ID())
    {
        _parameters.push_back(std::make_unique<ItemAmountParameter>(startAmount, data.StackLimit()));
    }

    Item(std::string id, const Json& entry) : SavedRecord(std::move(id), entry)
    {
        RequireParameter<ItemAmountParameter>();
    }

    /// Every item has one.
    ItemAmountParameter& AmountParameter() const { return *GetParameter<ItemAmountParameter>(); }

    /// Takes the definition's stack limit. An amount above it stays.
    void UpdateValues(const ItemData& data) const
    {
        AmountParameter().UpdateValues(AmountParameter().Amount(), data.StackLimit());
    }
};

} // namespace Implementations::Inventory
