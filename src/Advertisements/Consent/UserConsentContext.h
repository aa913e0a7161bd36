#pragma once

#include "Engine/Engine.h"
#include "External/IConsentManagement.h"

namespace Tavrel
{

/// The state of the consent flow, and the two dialogs that change it. Answers are kept in the preferences.
class UserConsentContext : public Object
{
public:
    explicit UserConsentContext(External::IConsentManagement& service) : _service(service) {}

    External::IConsentManagement& Service() const { return _service; }

    static bool GdprConsent();
    static bool GdprEverShown();
    static bool CmpEverShown();

    Task<> ShowGdpr(External::ConsentQuestion question, External::ConsentOccasion occasion);
    Task<> ShowCmp(External::ConsentOccasion occasion);

    std::optional<External::ConsentStatus> ReadyStatus;
    bool CmpInitializing = false;
    bool CmpInitializationError = false;
    bool GdprShownThisTime = false;
    bool CmpShownThisTime = false;

private:
    External::IConsentManagement& _service;
};

} // namespace Tavrel
