#pragma once

#include "Inventory/InventoryManager.h"
#include "Rewards/Rewards.h"

namespace Implementations::Rewards
{

/// Base of the handlers that grant by adding to the inventory.
class InventoryRewardHandler : public Services::Rewards::RewardHandlerBase
{
public:
    void Construct(Inventory::InventoryManager& inventory) { _inventory = &inventory; }
    void Initialize() override {}
    std::unique_ptr<IRewardStatus> GetRewardStatus(const IReward& reward) override;

protected:
    Inventory::InventoryManager* _inventory = nullptr;
};

/// Refuses an item whose stack is full.
class ItemRewardHandler : public InventoryRewardHandler
{
public:
    Services::RuntimeClass RewardType() const override { return Services::RuntimeClass::Of<ItemReward>(); }
    Task<bool> TryReceive(const IReward& reward) override;
    bool CanReceive(const IReward& reward) const override;
};

/// Grants a bundle even when some of its stacks are full.
class ComplexRewardHandler : public InventoryRewardHandler
{
public:
    Services::RuntimeClass RewardType() const override { return Services::RuntimeClass::Of<ComplexReward>(); }
    Task<bool> TryReceive(const IReward& reward) override;
    bool CanReceive(const IReward& reward) const override;
};

} // namespace Implementations::Rewards
