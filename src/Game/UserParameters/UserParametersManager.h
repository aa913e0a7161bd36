/*
 * Declares the configured start choices, the manager that holds the current ones, and the
 * installer that joins the two in the container. The manager answers questions of ownership from
 * the inventory and keeps only ids, counters and times of its own, which it writes to and reads
 * from the save record.
 */
#pragma once

#include "Engine/Storage/DateTime.h"
#include "Game/Store/CharacterSkinData.h"
#include "Game/Store/WeaponItemData.h"
#include "Inventory/InventoryManager.h"

// Names the starting hero and blade, and the item that stands for having bought no ads.
class UserParametersConfig : public Asset
{
public:
    using ItemData = Implementations::Inventory::ItemData;

    static void Describe(Type<UserParametersConfig>& type);

    const ItemData& StartCharacterSkin() const { return *_startCharacterSkin; }
    const ItemData& StartWeaponSkin() const { return *_startWeaponSkin; }
    const ItemData& NoAdsItem() const { return *_noAdsItem; }

private:
    // The three are marked Required in Describe, and the getters dereference them without a check.
    const ItemData* _startCharacterSkin = nullptr;
    const ItemData* _startWeaponSkin = nullptr;
    const ItemData* _noAdsItem = nullptr;
};

/// The player's choices and the bookkeeping that is not inventory. Whoever changes something saves.
class UserParametersManager : public Object, public Game::SaveSystem::ISaveable
{
public:
    UserParametersManager(Game::SaveSystem::GameManager& gameManager, Game::SaveSystem::SaveManager& saveManager,
                          const Implementations::Inventory::InventoryManager& inventory,
                          const Implementations::Inventory::ItemsManager& items, const UserParametersConfig& config);

    const std::string& CharacterSkinID() const { return _characterSkinID; }
    const std::string& WeaponSkinID() const { return _weaponSkinID; }
    // Asked of the inventory each time and not stored, so it cannot disagree with what the player
    // holds.
    bool NoAdsBought() const { return _inventory.ContainsItem(_config.NoAdsItem().ID(), 1); }

    /// Null keeps the choice; the event is raised either way.
    void SetCharacterSkin(const Implementations::Inventory::CharacterSkinData* data);
    // Follows the same null rule as SetCharacterSkin.
    void SetWeapon(const Implementations::Inventory::WeaponItemData* weaponData);

    void PopulateSaveData(Game::SaveSystem::SaveData& record) final;
    void LoadFromSaveData(const Game::SaveSystem::SaveData& record) final;

    Event<> OnCharacterSkinChanged;
    Event<> OnWeaponChanged;

    /// Ids of the shards already drawn for the next roulette or boss reward.
    std::vector<std::string> cachedShardsToDrop;
    /// When the rate-us window was last shown.
    DateTime lastRatingTime = CurrentDateTime() - std::chrono::hours(24);
    int rateUsShowCount = 0;
    bool appRated = false;

private:
    // True when the id names an item of type T and the inventory holds at least one. An unknown id
    // gives a null pointer, which the cast passes on as null; a weapon's id asked for as a
    // character skin fails in the same way.
    template <class T>
    bool IsOwned(const std::string& id) const
    {
        return dynamic_cast<const T*>(_items.GetItemByID(id)) != nullptr && _inventory.ContainsItem(id, 1);
    }

    // References, not copies: these three have to outlive the manager.
    const Implementations::Inventory::InventoryManager& _inventory;
    const Implementations::Inventory::ItemsManager& _items;
    const UserParametersConfig& _config;
    // Both start from the config and are replaced only by a non-null choice or by a saved id that
    // passes IsOwned.
    std::string _characterSkinID;
    std::string _weaponSkinID;
};

class UserParametersManagerInstaller : public Installer
{
public:
    static void Describe(Type<UserParametersManagerInstaller>& type);
    void InstallBindings() override;

private:
    UserParametersConfig* _config = nullptr;
};
