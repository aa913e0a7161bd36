/*
 * Lets a debug panel add items straight to the InventoryManager that Construct receives, which
 * must happen before either action runs.
 */
#pragma once

#include "Inventory/InventoryManager.h"

namespace Implementations::Inventory
{

/// Grants items from the buttons of a debug panel.
class InventoryCheat : public Component
{
public:
    static void Describe(Type<InventoryCheat>& type)
    {
        type.Action("AddItem", &InventoryCheat::AddItem).Action("AddItems", &InventoryCheat::AddItems);
    }

    void Construct(InventoryManager& inventory) { _inventory = &inventory; }

    // Logs the resulting total, not the amount asked for: adding 5 to an owned 8 with a limit of
    // 10 logs 10.
    void AddItem(const ItemData* data, int amount) const
    {
        _inventory->AddItem(data->ID(), amount);
        Log::Info("{} : {}", data->AssetName(), _inventory->GetItemAmount(data->ID()));
    }

    void AddItems(const std::vector<const ItemData*>& datas, int amount) const
    {
        for (const ItemData* data : datas)
            AddItem(data, amount);
    }

private:
    InventoryManager* _inventory = nullptr;
};

} // namespace Implementations::Inventory
