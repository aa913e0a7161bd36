/*
 * Extends a store item with the contract for its blade prefab, which is how a chosen item leads to
 * a Throwblade.
 */
#pragma once

#include "Assets/Contracts.h"
#include "Game/Store/WeaponItemData.h"
#include "Game/Weapons/Throwblade.h"

namespace Implementations
{

/// A blade that the player can own and throw.
class WeaponData : public Inventory::WeaponItemData
{
public:
    using Contract = Assets::AddressableInstantiateContract<Throwblade>;

    static void Describe(Type<WeaponData>& type)
    {
        type.Base<Inventory::WeaponItemData>().Field("_weaponPrefab", &WeaponData::_weaponPrefab, Required);
    }

    // The reference points into this asset, so it must not outlive it.
    const Contract& WeaponPrefab() const { return _weaponPrefab; }

private:
    Contract _weaponPrefab;
};

} // namespace Implementations
