/*
 * Keeps the consent answers in the preferences, so that they last between runs. Both dialogs mark
 * themselves as shown before they open and write the preference only once they have returned.
 */
#include "Advertisements/Consent/UserConsentContext.h"

#include "Engine/Core/Application.h"
#include "Engine/Storage/Preferences.h"

namespace Tavrel
{

namespace
{
constexpr std::string_view GdprKey = "consent_privacy";
constexpr std::string_view CmpShownKey = "consent_partners_shown";
} // namespace

bool UserConsentContext::GdprConsent()
{
    return GetSystem<Preferences>().GetInt(GdprKey) == 1;
}

bool UserConsentContext::GdprEverShown()
{
    // The default of -1 tells a stored refusal, 0, from no answer at all.
    return GdprConsent() || GetSystem<Preferences>().GetInt(GdprKey, -1) == 0;
}

bool UserConsentContext::CmpEverShown()
{
    return GetSystem<Preferences>().GetInt(CmpShownKey) == 1;
}

Task<> UserConsentContext::ShowGdpr(External::ConsentQuestion question, External::ConsentOccasion occasion)
{
    GdprShownThisTime = true;
    // If this throws, nothing is stored, and GdprStep will ask again in a later run.
    const bool accepted = co_await _service.Ask(std::move(question), occasion);
    GetSystem<Preferences>().SetInt(GdprKey, accepted ? 1 : 0);
}

Task<> UserConsentContext::ShowCmp(External::ConsentOccasion occasion)
{
    CmpShownThisTime = true;
    co_await _service.ShowDialog(occasion);
    GetSystem<Preferences>().SetInt(CmpShownKey, 1);
}

} // namespace Tavrel
