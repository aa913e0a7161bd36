/*
 * Holds the player's items by id and moves them to and from one save key. Both AddItem overloads
 * raise the amount of an entry that exists and pass a new one to Store, which announces it.
 * Loading replaces amounts from the saved text and then refreshes the limits from the catalogue.
 */
#include "Inventory/InventoryManager.h"

namespace Implementations::Inventory
{

// Both managers are stored first because loading uses them. Start items come after the load so
// that they add to the saved entries: a saved 1 with a limit of 1 stays 1.
void InventoryManager::Construct(ItemsManager& itemsManager, ::Game::SaveSystem::GameManager& gameManager,
                                 ::Game::SaveSystem::SaveManager& saveManager)
{
    _itemsManager = &itemsManager;
    _saveManager = &saveManager;
    gameManager.AddSaveable(*this);
    LoadFromSaveData(*saveManager.ActualData());
    for (const ItemData* data : itemsManager.GetStartItems())
        AddItem(data->ID(), 1);
}

void InventoryManager::AddItem(const std::string& id, int amount)
{
    if (const auto* owned = _items.Find(id))
        (*owned)->AmountParameter().Add(amount);
    else if (const ItemData* data = _itemsManager->GetItemByID(id))
        Store(std::make_shared<Item>(*data, amount));
}

void InventoryManager::AddItem(std::shared_ptr<Item> item)
{
    if (const auto* owned = _items.Find(item->ID()))
        (*owned)->AmountParameter().Add(item->AmountParameter().Amount());
    else
        Store(std::move(item));
}

// The entry is in the map before the event, so a handler can already look it up by id.
void InventoryManager::Store(std::shared_ptr<Item> item)
{
    _items[item->ID()] = item;
    OnItemCreated.Invoke(*item);
}

Item* InventoryManager::GetItem(const std::string& id, bool createInstance)
{
    if (createInstance && !ContainsItem(id))
        AddItem(id, 0);
    // Looks again, since AddItem creates nothing for an id outside the catalogue.
    const auto* owned = _items.Find(id);
    return owned != nullptr ? owned->get() : nullptr;
}

int InventoryManager::GetItemAmount(std::string_view id) const
{
    const auto* owned = _items.Find(id);
    return owned != nullptr ? (*owned)->AmountParameter().Amount() : 0;
}

bool InventoryManager::IsInCatalogue(const ItemData* data) const
{
    return data != nullptr && _itemsManager->GetItemByID(data->ID()) != nullptr;
}

void InventoryManager::Deserialize(std::string_view text)
{
    // Parsing comes first, so damaged text throws before a limit is touched. Entries that the
    // catalogue lacks keep their saved limit.
    DeserializeRecords(text, _items);
    for (const auto& [id, item] : _items)
    {
        if (const ItemData* data = _itemsManager->GetItemByID(id))
            item->UpdateValues(*data);
    }
}

// The shared record is left alone; the inventory goes under its own key.
void InventoryManager::PopulateSaveData(::Game::SaveSystem::SaveData&)
{
    Save();
}

void InventoryManager::LoadFromSaveData(const ::Game::SaveSystem::SaveData&)
{
    _saveManager->Load(SaveKey, [this](const std::string& text) { Deserialize(text); });
}

void InventoryInstaller::Describe(Type<InventoryInstaller>& type)
{
    type.Base<Installer>().Field("_config", &InventoryInstaller::_config, Required);
}

void InventoryInstaller::InstallBindings()
{
    GetContainer().BindInstance(*_config);
    GetContainer().Bind<InventoryManager>().As<::Game::SaveSystem::ISaveable>();
    GetContainer().Bind<ItemsManager>();
}

} // namespace Implementations::Inventory
