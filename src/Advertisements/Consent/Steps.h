#pragma once

#include "Advertisements/Consent/UserConsentContext.h"
#include "Advertisements/Consent/UserConsentSettings.h"

namespace Tavrel
{

/// A step of the consent flow. Its arguments last as long as the application.
class BaseStep : public Asset
{
public:
    static void Describe(Type<BaseStep>&) {}

    virtual bool IsStepReadyToDo(const UserConsentContext& context) const = 0;
    virtual Task<> DoStep(const UserConsentSettings* settings, const UserConsentLocalization* localization,
                          UserConsentContext* context) const = 0;
};

/// Starts the consent-management service, and does not wait for its answer.
class InitStep : public BaseStep
{
public:
    bool IsStepReadyToDo(const UserConsentContext& /*context*/) const override { return true; }
    Task<> DoStep(const UserConsentSettings* settings, const UserConsentLocalization* localization,
                  UserConsentContext* context) const override;
};

/// Asks the privacy question until it has been answered once.
class GdprStep : public BaseStep
{
public:
    bool IsStepReadyToDo(const UserConsentContext& /*context*/) const override
    {
        return !UserConsentContext::GdprEverShown();
    }
    Task<> DoStep(const UserConsentSettings* settings, const UserConsentLocalization* localization,
                  UserConsentContext* context) const override;
};

/// Shows the consent-management dialog where the service wants it and the country is supported.
class CmpStep : public BaseStep
{
public:
    bool IsStepReadyToDo(const UserConsentContext& context) const override { return !context.CmpInitializationError; }
    Task<> DoStep(const UserConsentSettings* settings, const UserConsentLocalization* localization,
                  UserConsentContext* context) const override;
};

} // namespace Tavrel
