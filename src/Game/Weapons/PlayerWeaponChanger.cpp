/*
 * Turns the chosen weapon id into data and puts the matching blade in the hero's hand. Awake
 * equips the first one and the user parameters' event brings later changes. Loading takes time, so
 * Equip records the latest wish and a single Swap loop works until none is left, announcing a
 * blade only once it is attached.
 */
#include "Game/Weapons/PlayerWeaponChanger.h"

#include "Assets/AssetsManager.h"
#include "Game/UserParameters/UserParametersManager.h"
#include "Inventory/InventoryManager.h"

namespace Implementations
{

void PlayerWeaponChanger::Describe(Type<PlayerWeaponChanger>& type)
{
    type.Field("_weaponHolder", &PlayerWeaponChanger::_weaponHolder, Required)
        .Field("_defaultWeapon", &PlayerWeaponChanger::_defaultWeapon, Required);
}

void PlayerWeaponChanger::Construct(Inventory::InventoryManager& inventoryManager,
                                    Inventory::ItemsManager& itemsManager, Assets::AssetsManager& assetsManager,
                                    UserParametersManager& userParametersManager)
{
    _inventoryManager = &inventoryManager;
    _itemsManager = &itemsManager;
    _assetsManager = &assetsManager;
    _userParametersManager = &userParametersManager;
    userParametersManager.OnWeaponChanged.Subscribe(this, &PlayerWeaponChanger::HandleWeaponChanges);
}

void PlayerWeaponChanger::Awake()
{
    const WeaponData* chosen = FindWeapon(_userParametersManager->WeaponSkinID());
    // Only the first choice falls back to the default; a later id that finds no weapon leaves the
    // present blade in place.
    SetWeapon(chosen != nullptr ? *chosen : *_defaultWeapon);
}

void PlayerWeaponChanger::HandleWeaponChanges()
{
    SetWeapon(_userParametersManager->WeaponSkinID());
}

const WeaponData* PlayerWeaponChanger::FindWeapon(const std::string& id) const
{
    // The item must be in the inventory as well as be a weapon; failing either gives null.
    if (_inventoryManager->GetItem(id, true) == nullptr)
        return nullptr;
    return dynamic_cast<const WeaponData*>(_itemsManager->GetItemByID(id));
}

void PlayerWeaponChanger::SetWeapon(const std::string& id)
{
    if (const WeaponData* data = FindWeapon(id))
        SetWeapon(*data);
}

void PlayerWeaponChanger::Equip(const WeaponData::Contract& contract)
{
    _wanted = contract;
    // A running swap picks up the new wish by itself; a second loop would compete for the same
    // fields.
    if (!_swap.IsRunning())
        _swap = Swap();
}

Task<> PlayerWeaponChanger::Swap()
{
    while (_wanted)
    {
        if (_equipped)
            _assetsManager->RevokeAsset(*_equipped);
        _equipped = std::exchange(_wanted, nullptr);
        _weaponInstance = co_await _assetsManager->GetAsset(*_equipped);
        // A newer wish came during the load, so this blade is revoked on the next round without
        // being shown. If B and then C are asked for while A loads, A is revoked, C is loaded and
        // B is skipped.
        if (_wanted)
            continue;
        _weaponInstance->Setup(*_weaponHolder);
        _weaponInstance->ConnectToPlayer();
        OnWeaponChanged.Invoke(*_weaponInstance);
    }
}

} // namespace Implementations
