/*
 * Translates the game's advert types into what the mediation service asks for, a format and an
 * authored unit id. A class that requests adverts derives from AdUnits and passes FormatOf and
 * UnitId for the same type, so that the two agree.
 */
#pragma once

#include "Engine/Engine.h"
#include "External/IAdvertMediation.h"
#include "Services/Advertisements/AdvertisementsService.h"

namespace Implementations::Advertisements
{

using Services::Advertisements::AdvertisementsTypes;

// Whatever is not Rewarded counts as an interstitial, here and in UnitId alike; a further type
// would need a case in both.
inline External::AdFormat FormatOf(AdvertisementsTypes type)
{
    return type == AdvertisementsTypes::Rewarded ? External::AdFormat::Rewarded : External::AdFormat::Interstitial;
}

/// Base of the classes that are authored with the mediation service's unit ids.
class AdUnits
{
public:
    static void Describe(Type<AdUnits>& type)
    {
        // The ids that UnitId reads are the ones marked Required.
        type.Field("_androidInterstitialUnitId", &AdUnits::_androidInterstitialUnitId, Required)
            .Field("_androidRewardedUnitId", &AdUnits::_androidRewardedUnitId, Required)
            .Field("_iosInterstitialUnitId", &AdUnits::_iosInterstitialUnitId)
            .Field("_iosRewardedUnitId", &AdUnits::_iosRewardedUnitId);
    }

protected:
    /// The Android pair is the one in use.
    const std::string& UnitId(AdvertisementsTypes type) const
    {
        return type == AdvertisementsTypes::Rewarded ? _androidRewardedUnitId : _androidInterstitialUnitId;
    }

private:
    std::string _androidInterstitialUnitId;
    std::string _androidRewardedUnitId;
    std::string _iosInterstitialUnitId;
    std::string _iosRewardedUnitId;
};

} // namespace Implementations::Advertisements
