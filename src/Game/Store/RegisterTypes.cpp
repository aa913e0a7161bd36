/*
 * Adds the store's data types to the registry, namely heroes, weapons, offers and the catalogue,
 * along with StoreManagerInstaller.
 */
#include "Game/RegisterTypes.h"

#include "Game/Store/CharacterSkinData.h"
#include "Game/Store/StoreManager.h"
#include "Game/Store/WeaponItemData.h"

void RegisterStoreTypes(TypeRegistry& types)
{
    types.Add<Implementations::Inventory::CharacterSkinData>();
    types.Add<Implementations::Inventory::OfferData>();
    types.Add<Implementations::Inventory::OffersConfig>();
    types.Add<Implementations::Inventory::StoreManagerInstaller>();
    types.Add<Implementations::Inventory::WeaponItemData>();
}
