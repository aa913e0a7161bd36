/*
 * Registers the item components and the three prefab parameters, which sit one namespace further
 * out and so are written with their qualified names.
 */
#include "ArcadeIdle/RegisterTypes.h"

#include "ArcadeIdle/Items/PrefabParameters.h"

void RegisterItemsTypes(TypeRegistry& types)
{
    using namespace Implementations::Arcade;
    types.Add<CollectableItem>();
    types.Add<Implementations::CollectablePrefabParameter>();
    types.Add<ItemInstance>();
    types.Add<Implementations::ItemInstancePrefabParameter>();
    types.Add<TradeItem>();
    types.Add<Implementations::TradeItemPrefabParameter>();
}
