/*
 * Adds the rewards, the shared reward asset, the handlers and the installers to the type registry.
 * `InventoryRewardHandler` only serves as a base and `RewardsManager` is bound by its installer,
 * so neither appears.
 */
#include "Rewards/RegisterTypes.h"

#include "Rewards/RewardHandlers.h"
#include "Rewards/RewardsManager.h"

void RegisterRewardsTypes(Engine::TypeRegistry& types)
{
    types.Add<Implementations::Rewards::ComplexReward>();
    types.Add<Implementations::Rewards::ComplexRewardHandler>();
    types.Add<Implementations::Rewards::ItemReward>();
    types.Add<Implementations::Rewards::ItemRewardHandler>();
    types.Add<Implementations::Rewards::RandomItemReward>();
    types.Add<Implementations::Rewards::RewardData>();
    types.Add<Implementations::Rewards::RewardsManagerInstaller>();
    types.Add<Implementations::Rewards::RewardsServiceInstaller>();
}
