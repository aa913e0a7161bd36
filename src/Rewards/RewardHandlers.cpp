/*
 * Grants single items and bundles by adding to the inventory. Each `TryReceive` asks its own
 * `CanReceive` first, which proves the class of the reward and checks the catalogue, so the
 * `static_cast` after it holds. The returned tasks are already complete.
 */
#include "Rewards/RewardHandlers.h"

#include "Engine/Core/CompletedTask.h"

namespace Implementations::Rewards
{

namespace
{

// Skips null entries and other kinds of reward, a nested bundle included. The copies are built
// from the virtual getters, so they keep what a subclass answers.
std::vector<ItemReward> ItemsOf(const ComplexReward& bundle)
{
    std::vector<ItemReward> items;
    for (const std::shared_ptr<IReward>& reward : bundle.Rewards())
    {
        if (const auto* item = dynamic_cast<const ItemReward*>(reward.get()))
            items.emplace_back(item->Data(), item->Amount());
    }
    return items;
}

} // namespace

std::unique_ptr<IRewardStatus> InventoryRewardHandler::GetRewardStatus(const IReward&)
{
    return std::make_unique<ItemRewardStatus>();
}

Task<bool> ItemRewardHandler::TryReceive(const IReward& reward)
{
    if (!CanReceive(reward))
        return CompletedTask(false);
    const auto& item = static_cast<const ItemReward&>(reward);
    _inventory->GetItem(item.Data()->ID(), true)->AmountParameter().Add(item.Amount());
    return CompletedTask(true);
}

bool ItemRewardHandler::CanReceive(const IReward& reward) const
{
    const auto* item = dynamic_cast<const ItemReward*>(&reward);
    if (item == nullptr || !_inventory->IsInCatalogue(item->Data()))
        return false;
    const int limit = item->Data()->StackLimit();
    // Only the present amount counts: with a limit of 10, holding 9 passes whatever the reward
    // adds, and holding 10 is refused.
    return limit == Inventory::ItemData::NoLimit || _inventory->GetItemAmount(item->Data()->ID()) < limit;
}

Task<bool> ComplexRewardHandler::TryReceive(const IReward& reward)
{
    if (!CanReceive(reward))
        return CompletedTask(false);
    for (const ItemReward& item : ItemsOf(static_cast<const ComplexReward&>(reward)))
        _inventory->AddItem(item.Data()->ID(), item.Amount());
    return CompletedTask(true);
}

bool ComplexRewardHandler::CanReceive(const IReward& reward) const
{
    const auto* bundle = dynamic_cast<const ComplexReward*>(&reward);
    const auto isKnown = [this](const ItemReward& item) { return _inventory->IsInCatalogue(item.Data()); };
    // One item outside the catalogue refuses the whole bundle before anything is added.
    return bundle != nullptr && std::ranges::all_of(ItemsOf(*bundle), isKnown);
}

} // namespace Implementations::Rewards
