/*
 * Takes an offer from payment to record: it checks that the offer is open and its reward can be
 * received, then takes the price, grants the reward, reports the unlock and marks the offer as
 * executed. Whether a one-time offer counts as taken is judged by the rewards manager and the
 * inventory first, and by the saved record last. The records are loaded during Construct and saved
 * under their own key. The installer binds the offers config and the manager.
 */
#include "Game/Store/StoreManager.h"

#include "Analytics/AnalyticsManager.h"
#include "Game/Store/CharacterSkinData.h"
#include "Game/Store/WeaponItemData.h"
#include "Inventory/ItemParameters.h"

namespace Implementations::Inventory
{

void StoreManager::Construct(OffersConfig& config, Purchases::PurchasesManager& purchasesManager,
                             Rewards::RewardsManager& rewardsManager, ::Game::SaveSystem::GameManager& gameManager,
                             ::Game::SaveSystem::SaveManager& saveManager, AnalyticsManager& analyticsManager,
                             const InventoryManager& inventory)
{
    _config = &config;
    _purchasesManager = &purchasesManager;
    _rewardsManager = &rewardsManager;
    _saveManager = &saveManager;
    _analyticsManager = &analyticsManager;
    _inventory = &inventory;
    // Registered for saving and then loaded at once, so earlier purchases are known before the
    // first query. The load goes through _saveManager, which therefore has to be assigned above.
    gameManager.AddSaveable(*this);
    LoadFromSaveData(*saveManager.ActualData());
}

Task<bool> StoreManager::TryExecuteOffer(const OfferData* offer)
{
    // Other offer types skip this test and can be executed repeatedly.
    if (offer->GetType() == OfferType::NonConsumable && GetOfferExecution(offer->ID()))
        co_return false;
    // Asked beforehand rather than refunded afterwards: a refund of shards would set their widget buying again.
    if (!_rewardsManager->CanReceive(offer->Reward()))
        co_return false;
    // The order of the operands matters: the reward is attempted only after the payment has
    // succeeded.
    if (!co_await TryPurchase(offer->Price()) || !co_await TryReceiveReward(offer->Reward()))
        co_return false;

    ReportUnlock(offer->Reward());
    MarkExecuted(offer->ID());
    co_return true;
}

// Pays without an offer, so nothing is recorded or reported.
Task<bool> StoreManager::TryPurchase(const Purchases::IPrice& price) const
{
    return _purchasesManager->TryPurchase(price);
}

Task<bool> StoreManager::TryReceiveReward(const Rewards::IReward& reward) const
{
    return _rewardsManager->TryReceive(reward);
}

// An unknown id or a repeatable offer gives false.
bool StoreManager::GetOfferExecution(std::string_view id) const
{
    const OfferData* offer = _config->GetItemByID(id);
    if (offer == nullptr || offer->GetType() != OfferType::NonConsumable)
        return false;
    // Taken when its one-of-a-kind items are all owned, whatever the offers file says; without any, the record says.
    if (!_rewardsManager->CanReceive(offer->Reward()))
        return true;
    // Tests whether there is an answer, not what it is: an answer of false also returns here and
    // overrides the record. A bundle of coins and a hero that can be owned once thus counts as
    // taken when the hero is owned, even without a record.
    if (const std::optional<bool> owned = HoldsOneOfAKindItems(offer->Reward()))
        return *owned;
    const auto* record = _offers.Find(id);
    return record != nullptr && (*record)->Execution().Executed();
}

std::unique_ptr<Purchases::IPriceStatus> StoreManager::GetPriceStatus(const OfferData* offer) const
{
    return _purchasesManager->GetPriceStatus(offer->Price());
}

std::unique_ptr<Rewards::IRewardStatus> StoreManager::GetRewardStatus(const OfferData* offer) const
{
    return _rewardsManager->GetRewardStatus(offer->Reward());
}

// The argument is not used: the records go to the save manager as text, under the key that
// LoadFromSaveData reads.
void StoreManager::PopulateSaveData(::Game::SaveSystem::SaveData&)
{
    _saveManager->Save(SaveKey, Serialize());
}

void StoreManager::LoadFromSaveData(const ::Game::SaveSystem::SaveData&)
{
    _saveManager->Load(SaveKey, [this](const std::string& text) { Deserialize(text); });
}

// Covers single items that are skins or weapons; a bundle fails the first cast and is not
// reported.
void StoreManager::ReportUnlock(const Rewards::IReward& reward) const
{
    const auto* itemReward = dynamic_cast<const Rewards::ItemReward*>(&reward);
    if (itemReward == nullptr)
        return;

    const ItemData* item = itemReward->Data();
    // An item without the parameter is still reported, with "none" as its rarity.
    const auto* parameter = item->GetParameter<RarityParameter>();
    const std::string rarity(parameter != nullptr ? NameOf(parameter->GetRarity()) : "none");
    if (dynamic_cast<const CharacterSkinData*>(item) != nullptr)
        _analyticsManager->SendShopBuy("hero", item->AssetName(), rarity, "shop_shards");
    else if (dynamic_cast<const WeaponItemData*>(item) != nullptr)
        _analyticsManager->SendShopBuy("weapon", item->AssetName(), rarity, "shop_coins");
}

// Starts without a value and gains one at the first item with a stack limit of 1. With two such
// items, the first owned and the second not, holds becomes true and then false. Coins with a
// higher limit leave it untouched, and a reward made only of those returns no value. Bundles are
// searched one level deep.
std::optional<bool> StoreManager::HoldsOneOfAKindItems(const Rewards::IReward& reward) const
{
    // Only an item that can be owned once says for sure that it was received: amounts of the others are spent.
    std::optional<bool> holds;
    const auto look = [&](const Rewards::IReward& part)
    {
        const auto* item = dynamic_cast<const Rewards::ItemReward*>(&part);
        if (item != nullptr && item->Data()->StackLimit() == 1)
            holds = holds.value_or(true) && _inventory->ContainsItem(item->Data()->ID(), 1);
    };
    if (const auto* bundle = dynamic_cast<const Rewards::ComplexReward*>(&reward))
        std::ranges::for_each(bundle->Rewards(), [&](const auto& part) { look(*part); });
    else
        look(reward);
    return holds;
}

void StoreManager::MarkExecuted(const std::string& id)
{
    // For a new id the lookup itself inserts an empty pointer, and the else branch fills that same
    // slot through the reference.
    if (std::shared_ptr<Offer>& record = _offers[id])
        record->Execution().SetExecution(true);
    else
        record = std::make_shared<Offer>(id, true);
}

void StoreManagerInstaller::Describe(Type<StoreManagerInstaller>& type)
{
    type.Base<Installer>().Field("_config", &StoreManagerInstaller::_config, Required);
}

// The config is bound because StoreManager::Construct asks for it. NonLazy creates the manager
// without waiting for a first request, so it joins the saving even if no window asks for the
// store.
void StoreManagerInstaller::InstallBindings()
{
    GetContainer().BindInstance(*_config);
    GetContainer().Bind<StoreManager>().As<::Game::SaveSystem::ISaveable>().NonLazy();
}

} // namespace Implementations::Inventory
