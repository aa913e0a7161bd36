#pragma once

#include "Game/Store/Offer.h"
#include "Game/Store/OfferData.h"
#include "Inventory/InventoryManager.h"
#include "Purchases/PurchasesManager.h"
#include "Rewards/RewardsManager.h"
#include "SaveSystem/GameManager.h"

class AnalyticsManager;

namespace Implementations::Inventory
{

/// Executes offers and remembers which were taken; also pays a price or grants a reward alone. Its callers save.
class StoreManager : public Object, public ::Game::SaveSystem::ISaveable
{
public:
    void Construct(OffersConfig& config, Purchases::PurchasesManager& purchasesManager,
                   Rewards::RewardsManager& rewardsManager, ::Game::SaveSystem::GameManager& gameManager,
                   ::Game::SaveSystem::SaveManager& saveManager, AnalyticsManager& analyticsManager,
                   const InventoryManager& inventory);

    /// False, with nothing paid, for a one-time offer already taken, a reward that would be refused or a short purse.
    Task<bool> TryExecuteOffer(const OfferData* offer);
    Task<bool> TryPurchase(const Purchases::IPrice& price) const;
    Task<bool> TryReceiveReward(const Rewards::IReward& reward) const;

    /// True only for a one-time offer that could no longer give its reward, or whose one-of-a-kind items are all owned;
    /// for one without such items, that has been taken.
    bool GetOfferExecution(std::string_view id) const;
    std::unique_ptr<Purchases::IPriceStatus> GetPriceStatus(const OfferData* offer) const;
    std::unique_ptr<Rewards::IRewardStatus> GetRewardStatus(const OfferData* offer) const;

    std::string Serialize() const { return SerializeRecords(_offers); }
    /// Throws `JsonError`, and changes nothing, when the text is damaged.
    void Deserialize(std::string_view text) { DeserializeRecords(text, _offers); }
    void PopulateSaveData(::Game::SaveSystem::SaveData& record) override;
    void LoadFromSaveData(const ::Game::SaveSystem::SaveData& record) override;

private:
    static constexpr const char* SaveKey = "Offers";

    void ReportUnlock(const Rewards::IReward& reward) const;
    /// Whether every item of the reward that can be owned only once is owned; none when it holds no such item.
    std::optional<bool> HoldsOneOfAKindItems(const Rewards::IReward& reward) const;
    void MarkExecuted(const std::string& id);

    const OffersConfig* _config = nullptr;
    Purchases::PurchasesManager* _purchasesManager = nullptr;
    Rewards::RewardsManager* _rewardsManager = nullptr;
    ::Game::SaveSystem::SaveManager* _saveManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    const InventoryManager* _inventory = nullptr;
    SavedRecords<Offer> _offers;
};

class StoreManagerInstaller : public Installer
{
public:
    static void Describe(Type<StoreManagerInstaller>& type);
    void InstallBindings() override;

private:
    OffersConfig* _config = nullptr;
};

} // namespace Implementations::Inventory
