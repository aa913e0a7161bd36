/*
 * Wraps a rewarded advert in a task that tells the caller whether the reward was earned.
 * TryGetReward takes the level's details from the level manager for the report and waits for the
 * advertisements manager's answer. On success it notifies both kinds of listener before the caller
 * resumes.
 */
#pragma once

#include "Advertisements/AdvertisementsManager.h"
#include "ArcadeIdle/Level/LevelManager.h"

namespace Implementations::Arcade
{

/// A rewarded advert of one placement, reported as the island's.
class RewardedAdsProvider : public Component
{
public:
    static void Describe(Type<RewardedAdsProvider>& type)
    {
        type.Field("OnAdsWatchedEvent", &RewardedAdsProvider::OnAdsWatchedEvent)
            .Field("_placement", &RewardedAdsProvider::_placement, Required);
    }

    void Construct(Implementations::Advertisements::AdvertisementsManager& advertisementsManager,
                   LevelManager& levelManager)
    {
        _advertisementsManager = &advertisementsManager;
        _levelManager = levelManager;
    }

    Task<bool> TryGetReward()
    {
        const ::Game::Levels::LevelConfig& config = _levelManager->Config();
        // A false answer ends here, so no listener hears of an advert that earned nothing.
        if (!co_await _advertisementsManager->ShowRewarded(_placement, config.Number(), config.AssetName(), 0,
                                                           _levelManager->LevelCount(), false))
            co_return false;
        // Subscribers in code run before the actions set up in content.
        OnAdsWatched.Invoke();
        OnAdsWatchedEvent.Invoke();
        co_return true;
    }

    ActionList<> OnAdsWatchedEvent;
    Event<> OnAdsWatched;

private:
    std::string _placement;
    Implementations::Advertisements::AdvertisementsManager* _advertisementsManager = nullptr;
    Ref<LevelManager> _levelManager;
};

} // namespace Implementations::Arcade
