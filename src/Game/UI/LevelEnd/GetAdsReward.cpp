/*
 * Pays out an authored reward in return for a watched advert. GetReward awaits the advert, then
 * the payment, and saves only after both, so the save can hold what was granted. It reaches the
 * managers through pointers that Construct fills, so Construct has to run first.
 */
#include "Game/UI/LevelEnd/GetAdsReward.h"

namespace Implementations
{

void GetAdsReward::Describe(Type<GetAdsReward>& type)
{
    type.Field("_reward", &GetAdsReward::_reward, Required)
        .Field("_placement", &GetAdsReward::_placement, Required)
        .Action("GetReward", &GetAdsReward::GetReward);
}

void GetAdsReward::Construct(Rewards::RewardsManager& rewardsManager, Game::SaveSystem::GameManager& gameManager,
                             Advertisements::AdvertisementsManager& advertisementsManager,
                             Game::Levels::LevelManager& levelManager)
{
    _rewardsManager = &rewardsManager;
    _gameManager = &gameManager;
    _advertisementsManager = &advertisementsManager;
    _levelManager = levelManager;
}

Task<> GetAdsReward::GetReward()
{
    // An advert that yields false ends the call here, with nothing granted and nothing saved.
    if (!co_await ShowRewardedAdvert(*_advertisementsManager, _placement, *_levelManager))
        co_return;
    co_await _rewardsManager->TryReceive(*_reward);
    _gameManager->SaveAllData();
}

} // namespace Implementations
