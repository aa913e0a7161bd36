/*
 * Adds the weapon components and the weapon asset class to the caller's type registry.
 */
#include "Game/RegisterTypes.h"

#include "Game/Weapons/PlayerWeaponChanger.h"

void RegisterWeaponsTypes(TypeRegistry& types)
{
    types.Add<FloorCollider>();
    types.Add<Implementations::PlayerWeaponChanger>();
    types.Add<Implementations::WeaponData>();
    types.Add<Throwblade>();
}
