/*
 * Declares the component that ties an advert placement to the reward it pays, with authored fields
 * bound by Describe and managers handed in by Construct.
 */
#pragma once

#include "Game/Levels/RewardedAdvert.h"
#include "Rewards/RewardsManager.h"
#include "SaveSystem/GameManager.h"

namespace Implementations
{

/// A button's target that grants an authored reward for an advert.
class GetAdsReward : public Component
{
public:
    static void Describe(Type<GetAdsReward>& type);
    void Construct(Rewards::RewardsManager& rewardsManager, Game::SaveSystem::GameManager& gameManager,
                   Advertisements::AdvertisementsManager& advertisementsManager,
                   Game::Levels::LevelManager& levelManager);

    Task<> GetReward();

private:
    // Owned by this component. GetReward dereferences it without a null check, so it has to be
    // set.
    std::unique_ptr<Rewards::IReward> _reward;
    std::string _placement;
    // This and the two pointers below are not owned, and stay null until Construct has run.
    Rewards::RewardsManager* _rewardsManager = nullptr;
    Game::SaveSystem::GameManager* _gameManager = nullptr;
    Advertisements::AdvertisementsManager* _advertisementsManager = nullptr;
    Ref<Game::Levels::LevelManager> _levelManager;
};

} // namespace Implementations
