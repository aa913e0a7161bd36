#pragma once

#include "Game/Weapons/WeaponData.h"

class UserParametersManager;

namespace Implementations
{

namespace Assets
{
class AssetsManager;
}

namespace Inventory
{
class InventoryManager;
class ItemsManager;
} // namespace Inventory

/// Keeps the chosen blade in the hero's hand. However swaps overlap, the hero ends with one: the last chosen.
class PlayerWeaponChanger : public Component
{
public:
    static void Describe(Type<PlayerWeaponChanger>& type);
    void Construct(Inventory::InventoryManager& inventoryManager, Inventory::ItemsManager& itemsManager,
                   Assets::AssetsManager& assetsManager, UserParametersManager& userParametersManager);

    /// An id that is no weapon's leaves the blade as it is.
    void SetWeapon(const std::string& id);
    void SetWeapon(const WeaponData& data) { Equip(data.WeaponPrefab()); }
    void Equip(const WeaponData& data) { SetWeapon(data); }
    void Equip(const WeaponData::Contract& contract);

    Event<Throwblade&> OnWeaponChanged;

private:
    void Awake() override;

    void HandleWeaponChanges();
    const WeaponData* FindWeapon(const std::string& id) const;
    Task<> Swap();

    Ref<Transform> _weaponHolder;
    const WeaponData* _defaultWeapon = nullptr;

    UserParametersManager* _userParametersManager = nullptr;
    Inventory::InventoryManager* _inventoryManager = nullptr;
    const Inventory::ItemsManager* _itemsManager = nullptr;
    Assets::AssetsManager* _assetsManager = nullptr;

    Ref<Throwblade> _weaponInstance;
    Ref<const WeaponData::Contract> _equipped;
    Ref<const WeaponData::Contract> _wanted;
    Task<> _swap;
};

} // namespace Implementations
