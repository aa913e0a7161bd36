#pragma once

#include "Game/Store/Roulette/UIItemRawardWindow.h"
#include "Game/Store/Roulette/UIRouletteView.h"
#include "Game/Store/Shards/ShardDraw.h"
#include "Game/Store/StoreManager.h"
#include "Game/UserParameters/UserParametersManager.h"

namespace Implementations::Inventory
{

/// Sells a spin for hero shards. The prize is granted when its window is closed, and no spin starts before that.
class ItemsRoulette : public Component
{
public:
    static void Describe(Type<ItemsRoulette>& type);
    void Construct(InventoryManager& inventoryManager, Assets::AssetsManager& assetsManager, StoreManager& storeManager,
                   UserParametersManager& userParameters, AnalyticsManager& analyticsManager,
                   ::Game::SaveSystem::SaveManager& saveManager);

    Task<> OpenRoulette();

    ActionList<> OnPaid;
    ActionList<> OnCanceled;
    ActionList<> OnGranted;
    /// A spin was asked for while no shard can drop, for every hero of the shards is owned.
    ActionList<> OnExhausted;
    /// A spin was asked for while no shard can drop, for the stacks that are not spent yet are full: their heroes
    /// wait for the store to buy them.
    ActionList<> OnHeroesWaiting;

private:
    static constexpr int ExtraShards = 3;

    void OnEnable() override;
    /// Tells why no shard can drop.
    void ShowExhaustion() const;

    /// The shard of each rarity slot, then the extra ones; none when no shard can drop.
    ShardDraw::Shards GetShardsToDrop() const;
    /// The winner comes first.
    std::vector<Rewards::ItemReward> GetRewards();
    Task<> ShowReward();
    Task<> GrantReward();

    const ItemsConfig* _shardsToDrop = nullptr;
    Assets::AddressableInstantiateContract<UI::UIRouletteView> _rouletteView;
    Assets::AddressableInstantiateContract<UI::UIItemRawardWindow> _rewardView;
    std::unique_ptr<Purchases::IPrice> _price;
    ShardDraw::ByRarity _rarityToChance = ShardDraw::Chances();
    ShardDraw::ByRarity _rarityToCount = ShardDraw::PerRarity(2, 1, 1);

    InventoryManager* _inventoryManager = nullptr;
    Assets::AssetsManager* _assetsManager = nullptr;
    StoreManager* _storeManager = nullptr;
    UserParametersManager* _userParameters = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    ::Game::SaveSystem::SaveManager* _saveManager = nullptr;
    std::optional<Rewards::ItemReward> _lastReward; ///< Held until it is granted.
    bool _ableOpenWindow = true;
    bool _exhausted = false; ///< No shard could drop at the last spin asked for.
};

} // namespace Implementations::Inventory
