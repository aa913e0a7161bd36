#pragma once

#include "Inventory/Item.h"
#include "Inventory/ItemsManager.h"
#include "SaveSystem/GameManager.h"

namespace Implementations::Inventory
{

/// Everything that the player owns. Whoever changes it saves.
class InventoryManager : public Object, public ::Game::SaveSystem::ISaveable
{
public:
    void Construct(ItemsManager& itemsManager, ::Game::SaveSystem::GameManager& gameManager,
                   ::Game::SaveSystem::SaveManager& saveManager);

    /// An id that the catalogue lacks is ignored.
    void AddItem(const std::string& id, int amount);
    void AddItem(std::shared_ptr<Item> item);
    /// Null when there is no entry. `createInstance` first makes one with amount 0, if the catalogue has the id.
    Item* GetItem(const std::string& id, bool createInstance);

    /// An entry with amount 0 counts.
    bool ContainsItem(std::string_view id) const { return _items.Find(id) != nullptr; }
    bool ContainsItem(std::string_view id, int count) const { return ContainsItem(id) && GetItemAmount(id) >= count; }
    int GetItemAmount(std::string_view id) const;
    /// False for null too. Only what is in the catalogue can be paid with or granted.
    bool IsInCatalogue(const ItemData* data) const;

    std::string Serialize() const { return SerializeRecords(_items); }
    /// Throws `JsonError`, and changes nothing, when the text is damaged.
    void Deserialize(std::string_view text);
    /// Writes the key file now.
    void Save() const { _saveManager->Save(SaveKey, Serialize()); }
    void PopulateSaveData(::Game::SaveSystem::SaveData& record) override;
    void LoadFromSaveData(const ::Game::SaveSystem::SaveData& record) override;

    /// A new entry, which raises no amount event of its own.
    Event<Item&> OnItemCreated;

private:
    static constexpr const char* SaveKey = "Inventory";

    void Store(std::shared_ptr<Item> item);

    SavedRecords<Item> _items;
    const ItemsManager* _itemsManager = nullptr;
    ::Game::SaveSystem::SaveManager* _saveManager = nullptr;
};

class InventoryInstaller : public Installer
{
public:
    static void Describe(Type<InventoryInstaller>& type);
    void InstallBindings() override;

private:
    ItemsConfig* _config = nullptr;
};

} // namespace Implementations::Inventory
