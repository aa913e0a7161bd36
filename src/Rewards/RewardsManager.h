#pragma once

#include "Engine/Injection/Installer.h"
#include "Rewards/Rewards.h"

namespace Implementations::Rewards
{

/// The game's way to grant a reward.
class RewardsManager : public Object
{
public:
    void Construct(Services::Rewards::IRewardsService& service) { _rewardsService = &service; }

    Task<bool> TryReceive(const IReward& reward) const { return _rewardsService->TryReceive(reward); }
    /// What `TryReceive` would answer now. Ask before taking a price for the reward.
    bool CanReceive(const IReward& reward) const { return _rewardsService->CanReceive(reward); }
    /// Null when no handler serves the reward.
    std::unique_ptr<IRewardStatus> GetRewardStatus(const IReward& reward) const
    {
        return _rewardsService->GetRewardStatus(reward);
    }

private:
    Services::Rewards::IRewardsService* _rewardsService = nullptr;
};

/// Creates the inventory, so it stands after the installers of the inventory and the save system.
class RewardsManagerInstaller : public Installer
{
public:
    static void Describe(Type<RewardsManagerInstaller>& type);
    void InstallBindings() override;

private:
    std::vector<std::shared_ptr<Services::Rewards::RewardHandlerBase>> _rewardHandlers;
};

class RewardsServiceInstaller : public Installer
{
public:
    void InstallBindings() override;
};

} // namespace Implementations::Rewards
