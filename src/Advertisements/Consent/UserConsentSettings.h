#pragma once

#include "Engine/Engine.h"
#include "External/IConsentManagement.h"

namespace Tavrel
{

class BaseStep;

/// The texts of the privacy dialog, by language code.
struct UserConsentLocalization : Asset
{
    static void Describe(Type<UserConsentLocalization>& type);

    /// In the first language when there is none of that code.
    const External::ConsentQuestion& PrivacyQuestion(std::string_view languageCode) const;

    OrderedMap<std::string, External::ConsentQuestion> privacyQuestions;
};

struct UserConsentSettings : Asset
{
    static void Describe(Type<UserConsentSettings>& type);

    bool Supports(const std::string& countryCode) const;

    std::string settingsId;
    /// Where the consent-management dialog applies.
    std::vector<std::string> supportedCountryCodes;
    const UserConsentLocalization* localization = nullptr;
    const BaseStep* initStep = nullptr;
    std::vector<const BaseStep*> steps;
};

} // namespace Tavrel
