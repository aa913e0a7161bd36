/*
 * Chooses hero shards for a draw and turns them into rewards. A roll against cumulative chances
 * gives a rarity, GetAviableItem looks for a shard of that rarity or above that can still drop,
 * and RewardOf sets the amount by rarity. The inventory decides what can drop, and the cache
 * helpers store the chosen shards by slot as ids.
 */
#include "Game/Store/Shards/ShardDraw.h"

namespace Implementations::Inventory
{

// The inventory is held by reference and has to outlive the draw.
ShardDraw::ShardDraw(const ItemsConfig& shardsToDrop, const InventoryManager& inventory)
    : _shards(shardsToDrop.GetItemsOfType<ItemShardData>()), _inventory(inventory)
{
}

const ItemShardData* ShardDraw::Droppable(const ItemData* item) const
{
    const auto* shard = dynamic_cast<const ItemShardData*>(item);
    if (shard == nullptr || _inventory.ContainsItem(shard->TargetData()->ID(), 1))
        return nullptr;
    return _inventory.GetItemAmount(shard->ID()) < shard->StackLimit() ? shard : nullptr;
}

// Takes the first match in config order, so the result is random only in the fallback. Rare tries
// Rare, then Epic, and does not go down to Common; the fallback ignores rarity. The enum's values
// serve as positions in Rarities, so the two must keep the same order.
const ItemShardData* ShardDraw::GetAviableItem(Rarity minRarity, const Shards& exclude) const
{
    for (const Rarity rarity : std::span(Rarities).subspan(static_cast<size_t>(minRarity)))
    {
        for (const ItemShardData* shard : _shards)
        {
            if (RarityOf(*shard) == rarity && Droppable(shard) != nullptr && std::ranges::count(exclude, shard) == 0)
                return shard;
        }
    }
    if (exclude.empty())
        return nullptr;
    return exclude[static_cast<size_t>(Random().Range(0, static_cast<int>(exclude.size())))];
}

// Ignores stack limits, unlike Droppable: a full stack with an unowned target still counts here.
bool ShardDraw::AnyTargetNotOwned() const
{
    return std::ranges::any_of(_shards, [&](const ItemShardData* shard)
                               { return !_inventory.ContainsItem(shard->TargetData()->ID(), 1); });
}

ShardDraw::ByRarity ShardDraw::PerRarity(int common, int rare, int epic)
{
    ByRarity values;
    values[Rarity::Common] = common;
    values[Rarity::Rare] = rare;
    values[Rarity::Epic] = epic;
    return values;
}

// Adds up the chances until the sum reaches the roll. With 60, 30 and 10, a roll of 75 passes 60
// and stops at 90, which is Rare; exactly 60 is still Common. A roll above the total gives Common.
Rarity ShardDraw::RarityAt(const ByRarity& chances, float roll)
{
    int sum = 0;
    for (const auto& [rarity, chance] : chances)
    {
        sum += chance;
        if (static_cast<float>(sum) >= roll)
            return rarity;
    }
    return Rarity::Common;
}

Rarity ShardDraw::RarityOf(const ItemShardData& shard)
{
    const auto* parameter = shard.TargetData()->GetParameter<RarityParameter>();
    return parameter != nullptr ? parameter->GetRarity() : Rarity::Common;
}

// The amounts must have an entry for the shard's rarity, because the result of Find is
// dereferenced directly.
Rewards::ItemReward ShardDraw::RewardOf(const ItemShardData& shard, const ByRarity& amounts)
{
    return {&shard, *amounts.Find(RarityOf(shard))};
}

// The view points into the cache, so it is valid only while that vector and its string stay
// unchanged.
std::string_view ShardDraw::CachedID(const std::vector<std::string>& cache, Rarity slot)
{
    const auto index = static_cast<size_t>(slot);
    return index < cache.size() ? std::string_view(cache[index]) : std::string_view();
}

// A shard's position becomes its slot, which CachedID reads back by the same index; shards beyond
// the number of rarities are dropped.
std::vector<std::string> ShardDraw::CacheOf(const Shards& shards)
{
    std::vector<std::string> ids;
    for (const ItemShardData* shard : std::span(shards).first(std::min(shards.size(), Rarities.size())))
        ids.push_back(shard->ID());
    return ids;
}

} // namespace Implementations::Inventory
