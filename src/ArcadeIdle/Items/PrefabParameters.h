#pragma once

#include "ArcadeIdle/Items/CollectableItem.h"
#include "ArcadeIdle/Items/TradeItem.h"
#include "Assets/Contracts.h"
#include "Inventory/IItemParameter.h"

// The objects that stand for an item on the island.
namespace Implementations
{

/// What the three parameters share: a template whose top object carries a `T`.
template <class T>
class PrefabHolder
{
public:
    const Assets::AddressableInstantiateContract<T>& Prefab() const { return _prefab; }

protected:
    Assets::AddressableInstantiateContract<T> _prefab;
};

/// What is dropped as loot.
class CollectablePrefabParameter : public Object,
                                   public Inventory::IItemParameter,
                                   public PrefabHolder<Arcade::CollectableItem>
{
public:
    static void Describe(Type<CollectablePrefabParameter>& type)
    {
        type.Field("_prefab", &CollectablePrefabParameter::_prefab, Required);
    }

    std::string_view Name() const override { return "CollectablePrefab"; }
};

/// What flies into a purchase spot.
class TradeItemPrefabParameter : public Object, public Inventory::IItemParameter, public PrefabHolder<Arcade::TradeItem>
{
public:
    static void Describe(Type<TradeItemPrefabParameter>& type)
    {
        type.Field("_prefab", &TradeItemPrefabParameter::_prefab, Required);
    }

    std::string_view Name() const override { return "TradeItemPrefab"; }
};

/// A component, so it cannot stand in a list of parameters.
class ItemInstancePrefabParameter : public Component, public PrefabHolder<Arcade::ItemInstance>
{
public:
    static void Describe(Type<ItemInstancePrefabParameter>& type)
    {
        type.Field("_prefab", &ItemInstancePrefabParameter::_prefab, Required);
    }

    static std::string_view Name() { return "ItemInstancePrefab"; }
};

} // namespace Implementations
