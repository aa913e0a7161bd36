/*
 * Wires rewards into the injection container: the service behind its interface, the handlers that
 * content lists, and the manager.
 */
#include "Rewards/RewardsManager.h"

namespace Implementations::Rewards
{

void RewardsManagerInstaller::Describe(Type<RewardsManagerInstaller>& type)
{
    type.Base<Installer>().Field("_rewardHandlers", &RewardsManagerInstaller::_rewardHandlers);
}

void RewardsManagerInstaller::InstallBindings()
{
    for (const auto& handler : _rewardHandlers)
    {
        GetContainer().BindOwned(handler).As<Services::Rewards::IRewardHandler>();
        // Without this an inventory handler's `_inventory` stays null, as the container did not
        // build the handler.
        GetContainer().Inject(*handler);
    }
    GetContainer().Bind<RewardsManager>();
}

void RewardsServiceInstaller::InstallBindings()
{
    GetContainer().Bind<Services::Rewards::RewardsService>().As<Services::Rewards::IRewardsService>();
}

} // namespace Implementations::Rewards
