/*
 * Answers consent questions and keeps a single answer in the preferences, where PartnersAreAllowed
 * reads it back. The game's own question and the partners' dialog both go through Ask, so the
 * later answer overwrites the earlier one.
 */
#include "External/Local/LocalConsent.h"

#include "Engine/Core/Application.h"
#include "Engine/Storage/Preferences.h"
#include "External/Local/StandInSettings.h"

namespace External
{

namespace
{
constexpr std::string_view PartnersKey = "consent_partners";
}

bool LocalConsent::PartnersAreAllowed()
{
    return GetSystem<Preferences>().GetInt(PartnersKey) == 1;
}

void LocalConsent::Initialize(std::function<void(const ConsentStatus&)> onReady,
                              std::function<void(const std::string&)> /*onError*/)
{
    ReportStatus(std::move(onReady));
}

Task<bool> LocalConsent::Ask(ConsentQuestion question, ConsentOccasion occasion)
{
    // At start-up the Accept and Decline modes settle the answer here without a dialog. From the
    // settings a dialog opens in every mode, and its answer replaces this one.
    bool accepted = _mode == ConsentMode::Accept;
    if (_mode == ConsentMode::Ask || occasion == ConsentOccasion::Settings)
        accepted = co_await Overlay::Open(StandInSettings::Get().consentDialog).Ask(question);
    GetSystem<Preferences>().SetInt(PartnersKey, accepted ? 1 : 0);
    co_return accepted;
}

Task<> LocalConsent::ShowDialog(ConsentOccasion occasion)
{
    co_await Ask(StandInSettings::Get().partnersQuestion, occasion);
}

Task<> LocalConsent::ReportStatus(std::function<void(const ConsentStatus&)> onReady)
{
    // Waits a frame, so `onReady` is not called from within Initialize.
    co_await NextFrame();
    const StandInSettings& settings = StandInSettings::Get();
    ConsentStatus status{.countryCode = settings.countryCode};
    for (const std::string& partner : settings.partners)
        status.consents.push_back({partner, PartnersAreAllowed()});
    onReady(status);
}

} // namespace External
