/*
 * Passes each reward to the handler registered for its class, to report its status, grant it or
 * check whether it could be granted.
 */
#include "Services/Rewards/RewardsService.h"

#include "Engine/Core/CompletedTask.h"

namespace Services::Rewards
{

RewardsService::RewardsService(const std::vector<IRewardHandler*>& handlers)
{
    for (IRewardHandler* handler : handlers)
    {
        // A second handler for the same reward class makes this throw before its `Initialize`
        // runs.
        _rewardHandlers.Add(handler->RewardType(), *handler);
        handler->Initialize();
    }
}

std::unique_ptr<IRewardStatus> RewardsService::GetRewardStatus(const IReward& reward)
{
    IRewardHandler* handler = GetRewardHandler(reward);
    return handler != nullptr ? handler->GetRewardStatus(reward) : nullptr;
}

Task<bool> RewardsService::TryReceive(const IReward& reward)
{
    IRewardHandler* handler = GetRewardHandler(reward);
    // Without a handler the caller still gets a task to await, with false as its result.
    return handler != nullptr ? handler->TryReceive(reward) : CompletedTask(false);
}

bool RewardsService::CanReceive(const IReward& reward)
{
    const IRewardHandler* handler = GetRewardHandler(reward);
    return handler != nullptr && handler->CanReceive(reward);
}

} // namespace Services::Rewards
