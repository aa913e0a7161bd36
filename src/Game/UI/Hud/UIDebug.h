#pragma once

#include "Engine/UI/InputField.h"
#include "Game/CoreSystem/LaunchOptions.h"
#include "Game/Levels/LevelsStorage.h"
#include "Game/Loading/LevelsLoadingManager.h"
#include "Game/Store/StoreManager.h"
#include "Inventory/ItemsManager.h"

namespace Game::UI
{

/// The testers' buttons. Its object is authored inactive, and shows only when the command line asks for it.
class UIDebug : public Component
{
public:
    using ItemData = Implementations::Inventory::ItemData;

    static void Describe(Type<UIDebug>& type);
    void Construct(Loading::LevelsLoadingManager& loadingManager,
                   Implementations::Inventory::StoreManager& storeManager,
                   Implementations::Inventory::ItemsManager& itemsManager, LaunchOptions& options);

    Task<> GetSkins();
    Task<> GetGems() { return GrantMoney(_gems); }
    Task<> GetCoins() { return GrantMoney(_coins); }
    /// Does nothing unless the field holds the number of a level.
    void LoadLevel() const;

private:
    Task<> GrantMoney(const ItemData* currency);

    Ref<InputField> _levelField;
    const Levels::LevelsStorage* _storage = nullptr;
    const ItemData* _coins = nullptr;
    const ItemData* _gems = nullptr;
    int _moneyAmount = 1000;
    Loading::LevelsLoadingManager* _loadingManager = nullptr;
    Implementations::Inventory::StoreManager* _storeManager = nullptr;
    const Implementations::Inventory::ItemsManager* _itemsManager = nullptr;
};

} // namespace Game::UI
