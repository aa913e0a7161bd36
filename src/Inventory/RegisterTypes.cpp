/*
 * Registers the inventory's component, installer, assets and authored parameters.
 * ItemAmountParameter and OfferExecutionParameter are not among them, because they have no
 * Describe and are built directly in code, for instance when SavedRecord reads a saved entry.
 */
#include "Inventory/RegisterTypes.h"

#include "Inventory/InventoryCheat.h"
#include "Inventory/ItemParameters.h"

void RegisterInventoryTypes(Engine::TypeRegistry& types)
{
    types.Add<Implementations::Inventory::DefaultIconParameter>();
    types.Add<Implementations::Inventory::DefaultNameParameter>();
    types.Add<Implementations::Inventory::DescriptionParameter>();
    types.Add<Implementations::Inventory::InventoryCheat>();
    types.Add<Implementations::Inventory::InventoryInstaller>();
    types.Add<Implementations::Inventory::ItemData>();
    types.Add<Implementations::Inventory::ItemsConfig>();
    types.Add<Implementations::Inventory::ItemShardData>();
    types.Add<Implementations::Inventory::PriceTextParameter>();
    types.Add<Implementations::Inventory::RarityParameter>();
}
