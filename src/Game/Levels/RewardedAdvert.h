#pragma once

#include "Advertisements/AdvertisementsManager.h"
#include "Game/Levels/LevelManager.h"

namespace Game::Levels
{

/// A rewarded advert, reported as one of this level. True when it was watched to its end.
inline Task<bool> ShowRewardedAdvert(Implementations::Advertisements::AdvertisementsManager& advertisements,
                                     std::string placement, const LevelManager& level)
{
    return advertisements.ShowRewarded(std::move(placement), level.LevelNumber(), level.Config().AssetName(),
                                       level.LevelLoopNumber(), level.LevelCount(), level.IsBossLevel());
}

} // namespace Game::Levels
