#pragma once

#include "Advertisements/Consent/UserConsentContext.h"
#include "Advertisements/Consent/UserConsentSettings.h"

namespace Tavrel
{

/// The entry to the consent flow and its dialogs.
class UserConsentManager : public Object
{
public:
    /// The application's one manager, made on first use. The outside services must be bound by then.
    static UserConsentManager& Instance();
    UserConsentManager();

    /// Calls `flowFinished` once, whatever became of the steps.
    Task<> StartFlow(std::function<void()> flowFinished);
    bool IsFlowRunning() const { return _flowRunning; }
    /// False while none has been given.
    bool GdprConsent() const { return UserConsentContext::GdprConsent(); }

    bool NeedShowCmpButton() const;
    Task<> ShowCmpFromSettings();
    Task<> ShowGdprInGameUI(bool fromSettings, std::string languageCode = {});

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    /// Raised when the privacy question has been answered anew, outside the flow.
    Event<> OnGdprConsentChanged;

private:
    Task<> RunStep(const BaseStep* step);

    const UserConsentSettings& _settings;
    UserConsentContext _context;
    bool _flowRunning = false;
};

} // namespace Tavrel
