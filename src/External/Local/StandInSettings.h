/*
 * Holds the authored content that the local services share: the cards and the dialog to open, and
 * the country, network, revenue and partners to report. Get loads the asset from one fixed path,
 * so each service can read it without being handed a reference.
 */
#pragma once

#include "External/Local/AdvertCard.h"
#include "External/Local/ConsentDialog.h"

namespace External
{

/// What the stand-ins show and report.
struct StandInSettings : Asset
{
    static void Describe(Type<StandInSettings>& type)
    {
        type.Field("countryCode", &StandInSettings::countryCode, Required)
            .Field("interstitialCard", &StandInSettings::interstitialCard, Required)
            .Field("rewardedCard", &StandInSettings::rewardedCard, Required)
            .Field("networkName", &StandInSettings::networkName, Required)
            .Field("revenue", &StandInSettings::revenue)
            .Field("consentDialog", &StandInSettings::consentDialog, Required)
            .Field("partners", &StandInSettings::partners)
            .Field("partnersQuestion", &StandInSettings::partnersQuestion)
            .Field("analyticsLogBytes", &StandInSettings::analyticsLogBytes, Required);
    }

    static const StandInSettings& Get()
    {
        return GetSystem<ContentLibrary>().Load<StandInSettings>("Settings/StandIns");
    }

    std::string countryCode;
    Template<AdvertCard> interstitialCard;
    Template<AdvertCard> rewardedCard;
    std::string networkName;
    double revenue = 0; ///< For each impression, in US dollars.
    Template<ConsentDialog> consentDialog;
    // Each name becomes one ServiceConsent in the reported status, with the same remembered answer
    // for each. An empty list reports no consents.
    std::vector<std::string> partners;
    ConsentQuestion partnersQuestion;
    // Passed along with each analytics line after a cast to size_t, so a negative number would
    // turn into a huge one.
    int analyticsLogBytes = 0;
};

} // namespace External
