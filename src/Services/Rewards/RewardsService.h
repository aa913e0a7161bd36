#pragma once

#include "Services/ClassRegistry.h"

// A reward is passed by reference and must last until its task is done. The game's handlers answer at once.
namespace Services::Rewards
{

/// What the player receives.
class IReward
{
public:
    virtual ~IReward() = default;
};

class IRewardStatus
{
public:
    virtual ~IRewardStatus() = default;
};

class IRewardHandler
{
public:
    virtual ~IRewardHandler() = default;

    virtual RuntimeClass RewardType() const = 0;
    virtual void Initialize() = 0;
    virtual std::unique_ptr<IRewardStatus> GetRewardStatus(const IReward& reward) = 0;
    virtual Task<bool> TryReceive(const IReward& reward) = 0;
    /// What `TryReceive` would answer now. Changes nothing.
    virtual bool CanReceive(const IReward& reward) const = 0;
};

/// A handler that content can name and the container can bind.
class RewardHandlerBase : public Object, public IRewardHandler
{
};

class IRewardsService
{
public:
    virtual ~IRewardsService() = default;

    /// Null when no handler serves the reward.
    virtual std::unique_ptr<IRewardStatus> GetRewardStatus(const IReward& reward) = 0;
    virtual Task<bool> TryReceive(const IReward& reward) = 0;
    virtual bool CanReceive(const IReward& reward) = 0;
};

/// Hands each reward to the handler of its class.
class RewardsService : public Object, public IRewardsService
{
public:
    explicit RewardsService(const std::vector<IRewardHandler*>& handlers);

    std::unique_ptr<IRewardStatus> GetRewardStatus(const IReward& reward) override;
    Task<bool> TryReceive(const IReward& reward) override;
    bool CanReceive(const IReward& reward) override;
    IRewardHandler* GetRewardHandler(const IReward& reward) { return _rewardHandlers.Find(reward); }

private:
    ClassRegistry<IRewardHandler> _rewardHandlers;
};

} // namespace Services::Rewards
