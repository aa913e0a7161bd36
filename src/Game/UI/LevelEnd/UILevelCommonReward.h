#pragma once

#include "Engine/UI/Text.h"
#include "Game/Levels/RewardedAdvert.h"
#include "Inventory/InventoryManager.h"
#include "Rewards/RewardsManager.h"

namespace Implementations::UI
{

/// The reward of a won level: claimed as it is, or tripled for an advert. That it is claimed only once is up to the
/// buttons.
class UILevelCommonReward : public Component
{
public:
    static void Describe(Type<UILevelCommonReward>& type);
    void Construct(Game::Levels::LevelManager& levelManager, Rewards::RewardsManager& rewardsManager,
                   Advertisements::AdvertisementsManager& advertisementsManager,
                   Inventory::InventoryManager& inventoryManager);

    void ClaimDefaultReward() const;
    Task<> ClaimTripleReward();

    ActionList<> OnRewardedWatched;
    ActionList<> OnRewardedReceived;
    ActionList<> OnRewardedRejected;

private:
    static constexpr int Multiplier = 3;

    void Awake() override;
    /// Null when the level's reward is of another kind.
    const Rewards::ItemReward* LevelItemReward() const;
    Task<> HandleMoneyChanges(int current, int target);

    Ref<Text> _rewardText;
    Ref<Text> _doubleRewardText;
    Task<> _firstCount;
    Advertisements::AdvertisementsManager* _advertisementsManager = nullptr;
    Inventory::InventoryManager* _inventoryManager = nullptr;
    Rewards::RewardsManager* _rewardsManager = nullptr;
    Ref<Game::Levels::LevelManager> _levelManager;
};

} // namespace Implementations::UI
