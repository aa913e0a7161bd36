#pragma once

#include "Game/Levels/LevelManager.h"
#include "Game/Store/Shards/ShardDraw.h"
#include "Game/Store/StoreManager.h"
#include "Game/UI/Money/MoneyClaimFX.h"
#include "Game/UI/Windows/RewardView.h"
#include "Game/UserParameters/UserParametersManager.h"

namespace Implementations::UI
{

/// The panel of a won boss level: it pays the level's reward by itself, then offers hero shards to claim.
class UIBossWindow : public Component
{
public:
    static void Describe(Type<UIBossWindow>& type);
    void Construct(Inventory::ItemsManager& itemsManager, Inventory::InventoryManager& inventoryManager,
                   Inventory::StoreManager& storeManager, Game::Levels::LevelManager& levelManager,
                   UserParametersManager& userParameters);

    Task<> ClaimReward() { return Grant(_reward ? &*_reward : nullptr); }
    Task<> PlayFX() const;

private:
    using ShardDraw = Inventory::ShardDraw;

    void Awake() override { Run(); }
    Task<> Run();
    Task<> Grant(const Rewards::IReward* reward);
    /// One for each rarity slot that can be filled.
    std::vector<Rewards::ItemReward> GetRawards() const;
    std::optional<Rewards::ItemReward> GetReward() const;

    Ref<RewardView> _firstView;
    Ref<RewardView> _secondView;
    Ref<Game::Effects::MoneyClaimFX> _claimFX;
    const Rewards::RewardData* _alternativeReward = nullptr; ///< For when no shard can drop.
    const Inventory::ItemsConfig* _shardsToDrop = nullptr;
    float _swapDelay = 1.5f; // seconds
    const Inventory::ItemsManager* _itemsManager = nullptr;
    Inventory::InventoryManager* _inventoryManager = nullptr;
    Inventory::StoreManager* _storeManager = nullptr;
    Ref<Game::Levels::LevelManager> _levelManager;
    UserParametersManager* _userParameters = nullptr;
    std::optional<Rewards::ItemReward> _reward;
    ShardDraw::ByRarity _rarityToAmount = ShardDraw::PerRarity(3, 2, 1);
    ShardDraw::ByRarity _rarityToChance = ShardDraw::Chances();
};

} // namespace Implementations::UI
