/*
 * The steps of the consent flow, which pass their results on through the shared
 * UserConsentContext. InitStep starts the service and returns; its callbacks later clear
 * CmpInitializing and leave either a status or an error. CmpStep waits for that and shows the
 * dialog if the status calls for it. InitStep must run before CmpStep, or the wait ends at once
 * with no status to act on.
 */
#include "Advertisements/Consent/Steps.h"

#include "Advertisements/Consent/UserConsentManager.h"

namespace Tavrel
{

namespace
{

// Ten seconds, given to the service both for its start and for its requests.
constexpr int ServiceTimeoutMilliseconds = 10000;
#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

void OnServiceReady(UserConsentContext& context, const External::ConsentStatus& status)
{
    context.CmpInitializing = false;
    context.ReadyStatus = status;
    UserConsentManager::Log(
        fmt::format("{} status received. Status: should collect {}; geo {}; consents {} location {} region {}",
                    context.Service().Name(), status.shouldCollectConsent, status.bannerRequiredAtLocation,
                    status.consents.size(), status.countryCode, status.regionCode));
}

// ReadyStatus stays empty here, which also keeps the dialog away if the error arrives while
// CmpStep is already waiting.
void OnServiceError(UserConsentContext& context, const std::string& message)
{
    context.CmpInitializing = false;
    context.CmpInitializationError = true;
    UserConsentManager::LogWarning(fmt::format("{} initialisation failed: {}", context.Service().Name(), message));
}

} // namespace

Task<> InitStep::DoStep(const UserConsentSettings* settings, const UserConsentLocalization* /*localization*/,
                        UserConsentContext* context) const
{
    External::IConsentManagement& service = context->Service();
    // Returns before CmpInitializing is set, so CmpStep has nothing to wait for.
    if (settings->settingsId.empty())
    {
        UserConsentManager::LogError(service.Name() + " settings ID is not available in the user consent settings");
        co_return;
    }
    service.Configure({.settingsId = settings->settingsId,
                       .initTimeoutMilliseconds = ServiceTimeoutMilliseconds,
                       .requestTimeoutMilliseconds = ServiceTimeoutMilliseconds,
                       .debugMode = IsDebugBuild,
                       .consentMediation = true,
                       .disableSystemBackButton = true,
                       .objectName = service.Name()});
    co_await NextFrame();
    // Set before the call: if a callback came during Initialize, setting it afterwards would undo
    // the callback's false, and CmpStep would wait for ever.
    context->CmpInitializing = true;
    // The callbacks may come after this step has ended, so they hold the context, which outlives
    // it, and no local.
    service.Initialize([context](const External::ConsentStatus& status) { OnServiceReady(*context, status); },
                       [context](const std::string& message) { OnServiceError(*context, message); });
}

Task<> GdprStep::DoStep(const UserConsentSettings* /*settings*/, const UserConsentLocalization* localization,
                        UserConsentContext* context) const
{
    // The flow begins while the installers run, before a dialog can be made.
    co_await NextFrame();
    co_await context->ShowGdpr(localization->PrivacyQuestion({}), External::ConsentOccasion::StartUp);
}

Task<> CmpStep::DoStep(const UserConsentSettings* settings, const UserConsentLocalization* /*localization*/,
                       UserConsentContext* context) const
{
    // The service's own time-out ends this wait.
    co_await WaitUntil([context] { return !context->CmpInitializing; });
    const auto& status = context->ReadyStatus;
    // The order matters: the status is tested for presence before it is read. An unsupported
    // country gets no dialog even if the service wants one.
    if (status && status->shouldCollectConsent && settings->Supports(status->countryCode))
        co_await context->ShowCmp(External::ConsentOccasion::StartUp);
}

} // namespace Tavrel
