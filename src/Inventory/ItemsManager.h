#pragma once

#include "Inventory/ItemData.h"

namespace Implementations::Inventory
{

/// The item catalogue.
class ItemsConfig : public Asset
{
public:
    static void Describe(Type<ItemsConfig>& type)
    {
        type.Field("_items", &ItemsConfig::_items).Field("_startItems", &ItemsConfig::_startItems);
    }

    /// One of each is granted at every start, so they should have a stack limit of 1.
    const std::vector<const ItemData*>& GetStartItems() const { return _startItems; }
    /// Null when the catalogue lacks the id.
    const ItemData* GetItemByID(std::string_view id) const { return FindByID(_items, id); }

    template <class T>
    std::vector<const T*> GetItemsOfType() const
    {
        return FindOfType<T>(_items);
    }

private:
    std::vector<const ItemData*> _items;
    std::vector<const ItemData*> _startItems;
};

/// The game's way to the item catalogue.
class ItemsManager : public Object
{
public:
    explicit ItemsManager(const ItemsConfig& config) : _config(config) {}

    const std::vector<const ItemData*>& GetStartItems() const { return _config.GetStartItems(); }
    const ItemData* GetItemByID(std::string_view id) const { return _config.GetItemByID(id); }

    template <class T>
    std::vector<const T*> GetItemsOfType() const
    {
        return _config.GetItemsOfType<T>();
    }

private:
    const ItemsConfig& _config;
};

} // namespace Implementations::Inventory
