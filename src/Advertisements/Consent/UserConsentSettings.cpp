/*
 * Maps the consent assets to their named data fields and answers two lookups on them: which
 * privacy question to show for a language, and whether a country is covered by the consent dialog.
 */
#include "Advertisements/Consent/UserConsentSettings.h"

#include "Advertisements/Consent/Steps.h"

namespace Tavrel
{

void UserConsentLocalization::Describe(Type<UserConsentLocalization>& type)
{
    type.Field("privacyQuestions", &UserConsentLocalization::privacyQuestions, Required);
}

const External::ConsentQuestion& UserConsentLocalization::PrivacyQuestion(std::string_view languageCode) const
{
    // An unknown code is no error, and the map's order decides which language stands in for it.
    const External::ConsentQuestion* question = privacyQuestions.Find(languageCode);
    return question != nullptr ? *question : privacyQuestions.begin()->second;
}

void UserConsentSettings::Describe(Type<UserConsentSettings>& type)
{
    type.Field("settingsId", &UserConsentSettings::settingsId)
        .Field("supportedCountryCodes", &UserConsentSettings::supportedCountryCodes)
        .Field("localization", &UserConsentSettings::localization, Required)
        .Field("initStep", &UserConsentSettings::initStep, Required)
        .Field("steps", &UserConsentSettings::steps);
}

bool UserConsentSettings::Supports(const std::string& countryCode) const
{
    // Codes must match exactly, case included: "de" does not find "DE". An empty list supports no
    // country.
    return std::ranges::count(supportedCountryCodes, countryCode) > 0;
}

} // namespace Tavrel
