/*
 * Grants items and money and jumps to levels at the press of a button. Construct stores the
 * managers and shows or hides the whole object by the launch option. The grants go through the
 * store manager as rewards, and the jump goes through the loading manager. The level number comes
 * from a text field and is checked before use.
 */
#include "Game/UI/Hud/UIDebug.h"

#include "Game/Store/CharacterSkinData.h"
#include "Game/Store/WeaponItemData.h"
#include "Rewards/Rewards.h"

#include <charconv>

namespace Game::UI
{

void UIDebug::Describe(Type<UIDebug>& type)
{
    type.Field("_levelField", &UIDebug::_levelField, Required)
        .Field("_storage", &UIDebug::_storage, Required)
        .Field("_coins", &UIDebug::_coins, Required)
        .Field("_gems", &UIDebug::_gems, Required)
        .Field("_moneyAmount", &UIDebug::_moneyAmount)
        .Action("GetSkins", &UIDebug::GetSkins)
        .Action("GetGems", &UIDebug::GetGems)
        .Action("GetCoins", &UIDebug::GetCoins)
        .Action("LoadLevel", &UIDebug::LoadLevel);
}

void UIDebug::Construct(Loading::LevelsLoadingManager& loadingManager,
                        Implementations::Inventory::StoreManager& storeManager,
                        Implementations::Inventory::ItemsManager& itemsManager, LaunchOptions& options)
{
    _loadingManager = &loadingManager;
    _storeManager = &storeManager;
    _itemsManager = &itemsManager;
    // Sets the state both ways, so the option overrules whatever was authored.
    GetGameObject().SetActive(options.debugPanel);
}

Task<> UIDebug::GetSkins()
{
    using namespace Implementations;
    // Gathers every hero skin and blade, one of each, into a single complex reward, so the store
    // manager is called once and not for each item.
    std::vector<std::shared_ptr<Rewards::IReward>> rewards;
    for (const ItemData* hero : _itemsManager->GetItemsOfType<Inventory::CharacterSkinData>())
        rewards.push_back(std::make_shared<Rewards::ItemReward>(hero, 1));
    for (const ItemData* blade : _itemsManager->GetItemsOfType<Inventory::WeaponItemData>())
        rewards.push_back(std::make_shared<Rewards::ItemReward>(blade, 1));
    co_await _storeManager->TryReceiveReward(Rewards::ComplexReward(std::move(rewards)));
}

Task<> UIDebug::GrantMoney(const ItemData* currency)
{
    co_await _storeManager->TryReceiveReward(Implementations::Rewards::ItemReward(currency, _moneyAmount));
}

void UIDebug::LoadLevel() const
{
    const std::string& text = _levelField->GetText();
    const char* end = text.data() + text.size();
    int number = 0;
    // The whole text must be a number: "12" passes, while "12a" stops at the "a" and is refused.
    // Empty text, a leading space or plus sign, and a number too large for int are refused as
    // well. A negative number parses, and is left to the lookup below.
    if (const auto [rest, error] = std::from_chars(text.data(), end, number); error != std::errc() || rest != end)
        return;
    // A number without a level gives null, and nothing is loaded.
    if (const Levels::LevelConfig* level = _storage->GetLevelByNumber(number))
        _loadingManager->LoadLevel(level, true);
}

} // namespace Game::UI
