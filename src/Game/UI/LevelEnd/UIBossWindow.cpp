/*
 * Runs the boss window from the moment it awakes: it draws a shard reward, pays the level's reward
 * once the coins have landed, and after a delay swaps the first view for the second. The drawn
 * reward waits in _reward until ClaimReward grants it. The chosen shards are remembered in the
 * user parameters, so a later window offers them again as long as they can still drop.
 */
#include "Game/UI/LevelEnd/UIBossWindow.h"

namespace Implementations::UI
{

void UIBossWindow::Describe(Type<UIBossWindow>& type)
{
    type.Field("_firstView", &UIBossWindow::_firstView, Required)
        .Field("_secondView", &UIBossWindow::_secondView, Required)
        .Field("_claimFX", &UIBossWindow::_claimFX, Required)
        .Field("_alternativeReward", &UIBossWindow::_alternativeReward, Required)
        .Field("_shardsToDrop", &UIBossWindow::_shardsToDrop, Required)
        .Field("_swapDelay", &UIBossWindow::_swapDelay)
        .Action("ClaimReward", &UIBossWindow::ClaimReward);
}

void UIBossWindow::Construct(Inventory::ItemsManager& itemsManager, Inventory::InventoryManager& inventoryManager,
                             Inventory::StoreManager& storeManager, Game::Levels::LevelManager& levelManager,
                             UserParametersManager& userParameters)
{
    _itemsManager = &itemsManager;
    _inventoryManager = &inventoryManager;
    _storeManager = &storeManager;
    _levelManager = levelManager;
    _userParameters = &userParameters;
}

Task<> UIBossWindow::PlayFX() const
{
    constexpr int Coins = 10;
    // The callback holds its own copy of the source, which completes the same task, so it can run
    // long after this method has returned.
    const CompletionSource<> arrival;
    // Without the effect there is nothing to watch, and the reward waits for nothing.
    if (!_claimFX)
        arrival.TrySetResult();
    else
        _claimFX->SpawnMoneys(_claimFX->GetTransform().LocalPosition(), Coins, [arrival] { arrival.TrySetResult(); });
    return arrival.GetTask();
}

Task<> UIBossWindow::Run()
{
    // Drawn before the views are set up, because the second one is given a pointer into _reward,
    // or null when there is nothing to offer.
    _reward = GetReward();
    _firstView->Initialize(_levelManager->Reward());
    _secondView->Initialize(_reward ? &*_reward : nullptr);
    _firstView->GetGameObject().SetActive(true);

    co_await PlayFX();
    co_await Grant(_levelManager->Reward());

    co_await DelaySeconds(_swapDelay);
    _firstView->GetGameObject().SetActive(false);
    _secondView->GetGameObject().SetActive(true);
}

Task<> UIBossWindow::Grant(const Rewards::IReward* reward)
{
    // A null reward is skipped, but the inventory is saved all the same.
    if (reward != nullptr)
        co_await _storeManager->TryReceiveReward(*reward);
    _inventoryManager->Save();
}

std::vector<Rewards::ItemReward> UIBossWindow::GetRawards() const
{
    const ShardDraw draw(*_shardsToDrop, *_inventoryManager);
    std::vector<std::string>& cache = _userParameters->cachedShardsToDrop;
    ShardDraw::Shards shards;
    std::vector<Rewards::ItemReward> rewards;
    for (const Inventory::Rarity slot : ShardDraw::Rarities)
    {
        // The shard remembered for this slot is kept while it can still drop. Otherwise a new one
        // is drawn, with the shards chosen so far passed along.
        const auto* shard = draw.Droppable(_itemsManager->GetItemByID(ShardDraw::CachedID(cache, slot)));
        if (shard == nullptr)
            shard = draw.GetAviableItem(slot, shards);
        if (shard == nullptr)
            continue;
        shards.push_back(shard);
        rewards.push_back(ShardDraw::RewardOf(*shard, _rarityToAmount));
    }
    // Although the method is const, it replaces the remembered choice in the user parameters on
    // each call.
    cache = ShardDraw::CacheOf(shards);
    return rewards;
}

std::optional<Rewards::ItemReward> UIBossWindow::GetReward() const
{
    const std::vector<Rewards::ItemReward> rewards = GetRawards();
    const auto slot = static_cast<size_t>(ShardDraw::GetRarity(_rarityToChance));
    // Slots that could not be filled leave no gap in the list, so it may be shorter than the
    // rolled slot needs. With two rewards and a rolled slot of 2, the index becomes min(2, 1) = 1,
    // the last reward.
    if (!rewards.empty())
        return rewards[std::min(slot, rewards.size() - 1)];
    // An alternative that is not an item reward casts to null, and the window then has no second
    // reward.
    if (const auto* alternative = dynamic_cast<const Rewards::ItemReward*>(&_alternativeReward->Reward()))
        return *alternative;
    return std::nullopt;
}

} // namespace Implementations::UI
