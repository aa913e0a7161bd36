#pragma once

#include "Engine/Engine.h"

namespace External
{

struct ConsentOptions
{
    std::string settingsId;
    int initTimeoutMilliseconds = 0;
    int requestTimeoutMilliseconds = 0;
    bool debugMode = false;
    bool consentMediation = false;
    bool disableSystemBackButton = false;
    std::string objectName;
};

struct ServiceConsent
{
    std::string service;
    bool given = false;
};

struct ConsentStatus
{
    bool shouldCollectConsent = false;
    bool bannerRequiredAtLocation = false;
    std::vector<ServiceConsent> consents;
    std::string countryCode;
    std::string regionCode;
};

/// The texts of a dialog with two answers.
struct ConsentQuestion
{
    static void Describe(Type<ConsentQuestion>& type)
    {
        type.Field("title", &ConsentQuestion::title, Required)
            .Field("body", &ConsentQuestion::body, Required)
            .Field("accept", &ConsentQuestion::accept, Required)
            .Field("decline", &ConsentQuestion::decline, Required);
    }

    std::string title;
    std::string body;
    std::string accept;
    std::string decline;
};

enum class ConsentOccasion
{
    StartUp,
    Settings
};

/// The consent-management service. Callbacks come on the main thread.
class IConsentManagement
{
public:
    virtual ~IConsentManagement() = default;

    virtual std::string Name() const = 0;
    virtual void Configure(const ConsentOptions& options) = 0;
    virtual void Initialize(std::function<void(const ConsentStatus&)> onReady,
                            std::function<void(const std::string&)> onError) = 0;

    /// Puts the game's own privacy question to the player. True when it is accepted.
    virtual Task<bool> Ask(ConsentQuestion question, ConsentOccasion occasion) = 0;
    /// The service's own dialog, about the partners that it lists. The service remembers the answer.
    virtual Task<> ShowDialog(ConsentOccasion occasion) = 0;
};

} // namespace External
