#pragma once

#include "Inventory/ItemData.h"
#include "Services/Rewards/RewardsService.h"

namespace Implementations::Rewards
{

using Services::Rewards::IReward;
using Services::Rewards::IRewardStatus;

/// An amount of one item.
class ItemReward : public Object, public IReward
{
public:
    static void Describe(Type<ItemReward>& type);

    ItemReward() = default;
    ItemReward(const Inventory::ItemData* data, int amount) : _data(data), _amount(amount) {}

    virtual const Inventory::ItemData* Data() const { return _data; }
    virtual int Amount() const { return _amount; }

private:
    const Inventory::ItemData* _data = nullptr;
    int _amount = 0;
};

/// A bundle. Only the item rewards in it are granted.
class ComplexReward : public Object, public IReward
{
public:
    static void Describe(Type<ComplexReward>& type);

    ComplexReward() = default;
    explicit ComplexReward(std::vector<std::shared_ptr<IReward>> rewards) : _rewards(std::move(rewards)) {}

    const std::vector<std::shared_ptr<IReward>>& Rewards() const { return _rewards; }

private:
    std::vector<std::shared_ptr<IReward>> _rewards;
};

/// A table to draw from. No handler serves it: its holder grants what `GetItemReward` draws.
class RandomItemReward : public Object, public IReward
{
public:
    struct RandomReward
    {
        static void Describe(Type<RandomReward>& type);

        const Inventory::ItemData* data = nullptr;
        std::vector<int> amount; ///< The lowest amount, and a bound that is never drawn unless the two are equal.
    };

    static void Describe(Type<RandomItemReward>& type);

    ItemReward GetItemReward() const;

private:
    std::vector<RandomReward> _rewards;
};

struct ItemRewardStatus : IRewardStatus
{
};

/// A reward that several places share.
class RewardData : public Asset
{
public:
    static void Describe(Type<RewardData>& type);

    const IReward& Reward() const { return *_reward; }
    const std::shared_ptr<IReward>& SharedReward() const { return _reward; }

private:
    std::shared_ptr<IReward> _reward;
};

} // namespace Implementations::Rewards
