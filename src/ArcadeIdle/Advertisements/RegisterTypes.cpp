/*
 * Registers the island's advert pacing, its rewarded advert provider, and the bonus with its
 * window, so that content can create them.
 */
#include "ArcadeIdle/RegisterTypes.h"

#include "ArcadeIdle/Advertisements/AdsController.h"
#include "ArcadeIdle/Advertisements/RewardedItemsBonus.h"

void RegisterArcadeAdvertisementsTypes(TypeRegistry& types)
{
    namespace Arcade = Implementations::Arcade;
    types.Add<Arcade::Advertisements::AdsController>();
    types.Add<Arcade::RewardedAdsProvider>();
    types.Add<Arcade::UI::RewardedItemsBonus>();
    types.Add<Arcade::UI::RewardedItemsBonusView>();
}
