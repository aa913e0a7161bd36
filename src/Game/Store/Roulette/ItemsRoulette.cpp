/*
 * Runs a spin for hero shards from the draw to the grant. OpenRoulette settles the winner before
 * it asks for payment, then shows the strip; the strip's end leads to ShowReward, and the closing
 * of the reward window to GrantReward. _lastReward carries the prize through these steps, and
 * _ableOpenWindow blocks another spin until the purchase fails or the prize is granted.
 */
#include "Game/Store/Roulette/ItemsRoulette.h"

#include "Analytics/AnalyticsManager.h"
#include "Game/Extensions/ListExtensions.h"

namespace Implementations::Inventory
{

void ItemsRoulette::Describe(Type<ItemsRoulette>& type)
{
    type.Field("OnPaid", &ItemsRoulette::OnPaid)
        .Field("OnCanceled", &ItemsRoulette::OnCanceled)
        .Field("OnGranted", &ItemsRoulette::OnGranted)
        .Field("OnExhausted", &ItemsRoulette::OnExhausted)
        .Field("OnHeroesWaiting", &ItemsRoulette::OnHeroesWaiting)
        .Field("_shardsToDrop", &ItemsRoulette::_shardsToDrop, Required)
        .Field("_rouletteView", &ItemsRoulette::_rouletteView, Required)
        .Field("_rewardView", &ItemsRoulette::_rewardView, Required)
        .Field("_price", &ItemsRoulette::_price, Required)
        .Action("OpenRoulette", &ItemsRoulette::OpenRoulette);
}

void ItemsRoulette::Construct(InventoryManager& inventoryManager, Assets::AssetsManager& assetsManager,
                              StoreManager& storeManager, UserParametersManager& userParameters,
                              AnalyticsManager& analyticsManager, ::Game::SaveSystem::SaveManager& saveManager)
{
    _inventoryManager = &inventoryManager;
    _assetsManager = &assetsManager;
    _storeManager = &storeManager;
    _userParameters = &userParameters;
    _analyticsManager = &analyticsManager;
    _saveManager = &saveManager;
}

void ItemsRoulette::OnEnable()
{
    // Told again at each showing: the store may have bought a waiting hero in between.
    if (_exhausted)
        ShowExhaustion();
}

void ItemsRoulette::ShowExhaustion() const
{
    // The draw is built anew from the current inventory, so the answer can differ from that at the
    // last spin.
    if (ShardDraw(*_shardsToDrop, *_inventoryManager).AnyTargetNotOwned())
        OnHeroesWaiting.Invoke();
    else
        OnExhausted.Invoke();
}

ShardDraw::Shards ItemsRoulette::GetShardsToDrop() const
{
    const ShardDraw draw(*_shardsToDrop, *_inventoryManager);
    ShardDraw::Shards shards;
    const auto add = [&](const ItemShardData* shard)
    {
        if (shard != nullptr)
            shards.push_back(shard);
    };

    // Each slot first tries the shard remembered from the previous draw, so that a cancelled spin
    // can offer the same ones again.
    for (const Rarity slot : ShardDraw::Rarities)
    {
        const std::string_view id = ShardDraw::CachedID(_userParameters->cachedShardsToDrop, slot);
        const ItemShardData* cached = draw.Droppable(_shardsToDrop->GetItemByID(id));
        // A remembered shard is used only if it can still drop and is not in the list yet. If two
        // slots remember shard A, the first takes it and the second draws anew.
        add(cached != nullptr && std::ranges::count(shards, cached) == 0 ? cached : draw.GetAviableItem(slot, shards));
    }
    for (int extra = 0; extra < ExtraShards; ++extra)
    {
        const int rarity = Random().Range(0, static_cast<int>(ShardDraw::Rarities.size()));
        add(draw.GetAviableItem(static_cast<Rarity>(rarity), shards));
    }
    return shards;
}

std::vector<Rewards::ItemReward> ItemsRoulette::GetRewards()
{
    ShardDraw::Shards shards = GetShardsToDrop();
    if (shards.empty())
        return {};
    // Stored before payment, so the choice outlives a cancelled purchase.
    _userParameters->cachedShardsToDrop = ShardDraw::CacheOf(shards);

    // The rolled rarity serves as an index, so the winner must be taken before the shuffle, while
    // the slots' shards still lead the list in order.
    const ItemShardData* winner = shards.at(static_cast<size_t>(ShardDraw::GetRarity(_rarityToChance)));
    // Removes one match only, so the winner is not added a second time by the loop below.
    shards.erase(std::ranges::find(shards, winner));
    ListExtensions::Shuffle(shards);

    // The winner must stay in front: OpenRoulette keeps the first reward as the prize and passes
    // the rest to the strip as fillers.
    std::vector rewards{ShardDraw::RewardOf(*winner, _rarityToCount)};
    for (const ItemShardData* shard : shards)
        rewards.push_back(ShardDraw::RewardOf(*shard, _rarityToCount));
    return rewards;
}

Task<> ItemsRoulette::OpenRoulette()
{
    if (!_ableOpenWindow)
        co_return;
    const std::vector<Rewards::ItemReward> rewards = GetRewards();
    // Remembered so that OnEnable can tell the reason again when the roulette is next shown.
    _exhausted = rewards.empty();
    if (_exhausted)
    {
        ShowExhaustion();
        co_return;
    }

    // Closed before the wait, since another request may arrive while the purchase is still
    // pending.
    _ableOpenWindow = false;
    if (!co_await _storeManager->TryPurchase(*_price))
    {
        _ableOpenWindow = true;
        OnCanceled.Invoke();
        co_return;
    }
    // Stored only after payment, so a cancelled spin leaves no prize to grant.
    _lastReward = rewards.front();
    _analyticsManager->SendRouletteOpen();
    OnPaid.Invoke();

    const Ref<UI::UIRouletteView> strip = co_await _assetsManager->GetAsset(_rouletteView);
    strip->OnFinished.Subscribe(this, &ItemsRoulette::ShowReward);
    strip->Initialize(rewards.front(), {rewards.begin() + 1, rewards.end()});
}

Task<> ItemsRoulette::ShowReward()
{
    const Ref<UI::UIItemRawardWindow> window = co_await _assetsManager->GetAsset(_rewardView);
    // The strip is released only once the reward window has loaded, so it stays up during the
    // wait.
    _assetsManager->RevokeAsset(_rouletteView);
    // The window gets a pointer into _lastReward, which holds the prize until GrantReward empties
    // it.
    window->Initialize(_lastReward ? &*_lastReward : nullptr);
    window->OnClosed.Subscribe(this, &ItemsRoulette::GrantReward);
}

Task<> ItemsRoulette::GrantReward()
{
    // Emptied before the wait, so a second closing event finds no prize and grants nothing.
    const std::optional<Rewards::ItemReward> reward = std::exchange(_lastReward, std::nullopt);
    if (!reward)
        co_return;
    co_await _storeManager->TryReceiveReward(*reward);
    _assetsManager->RevokeAsset(_rewardView);
    // Written after the reward has been received, so that the save data includes the prize. Only
    // then may the next spin start.
    _inventoryManager->PopulateSaveData(*_saveManager->ActualData());
    _ableOpenWindow = true;
    OnGranted.Invoke();
}

} // namespace Implementations::Inventory
