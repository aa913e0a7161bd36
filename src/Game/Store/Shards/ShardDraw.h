#pragma once

#include "Engine/Engine.h"
#include "Inventory/InventoryManager.h"
#include "Inventory/ItemParameters.h"
#include "Rewards/Rewards.h"

namespace Implementations::Inventory
{

/// The choice of hero shards that the roulette and the boss window share. Made for one draw, and not kept.
class ShardDraw
{
public:
    using Shards = std::vector<const ItemShardData*>;
    using ByRarity = OrderedMap<Rarity, int>;

    /// Each has a slot in the cached shards, in this order.
    static constexpr std::array Rarities{Rarity::Common, Rarity::Rare, Rarity::Epic};

    ShardDraw(const ItemsConfig& shardsToDrop, const InventoryManager& inventory);

    /// The item as a shard, if it is one whose target is not owned and whose stack is not full. Takes null.
    const ItemShardData* Droppable(const ItemData* item) const;
    /// The first droppable shard of that rarity or a higher one that is not excluded; failing that a random excluded
    /// one, or null.
    const ItemShardData* GetAviableItem(Rarity minRarity, const Shards& exclude) const;
    /// Whether a hero of the shards is not owned yet. When none can drop, its full stack waits for the store to buy it.
    bool AnyTargetNotOwned() const;

    static ByRarity PerRarity(int common, int rare, int epic);
    /// In percent.
    static ByRarity Chances() { return PerRarity(60, 30, 10); }
    static Rarity GetRarity(const ByRarity& chances) { return RarityAt(chances, Random().Range(0.0f, 100.0f)); }
    static Rarity RarityAt(const ByRarity& chances, float roll);

    /// That of its target.
    static Rarity RarityOf(const ItemShardData& shard);
    static Rewards::ItemReward RewardOf(const ItemShardData& shard, const ByRarity& amounts);

    /// Empty when the cache has no such slot.
    static std::string_view CachedID(const std::vector<std::string>& cache, Rarity slot);
    /// The ids of the shards that stand in the rarity slots.
    static std::vector<std::string> CacheOf(const Shards& shards);

private:
    Shards _shards;
    const InventoryManager& _inventory;
};

} // namespace Implementations::Inventory
