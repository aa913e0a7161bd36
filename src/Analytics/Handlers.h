/*
 * Declares the adapters through which AppMetrics, attribution and a social service are driven by
 * one handler interface. Construct gives each adapter its service, Initialize then uses it, and
 * events follow through HandleEvent.
 */
#pragma once

#include "Engine/Engine.h"
#include "External/AnalyticsServices.h"
#include "Services/Analytics/AnalyticsService.h"

/// An adapter to an outside service. Unless it says otherwise it is only initialised, and ignores events.
class AnalyticsHandler : public Object, public Services::Analytics::IAnalyticsHandler
{
public:
    void HandleEvent(const std::string& /*eventName*/, const External::EventParameters& /*parameters*/) override {}
};

class AppMetricsHandler : public AnalyticsHandler
{
public:
    static void Describe(Type<AppMetricsHandler>& type);
    void Construct(External::IAppMetrics& appMetrics) { _appMetrics = &appMetrics; }

    void Initialize() override;
    void HandleEvent(const std::string& eventName, const External::EventParameters& parameters) override;
    static bool IsFirstLaunch() { return true; }

private:
    std::string _apiKey;
    int _sessionTimeout = 10; ///< Seconds.
    bool _locationTracking = true;
    bool _logs = true;
    bool _handleFirstActivationAsUpdate = false;
    bool _statisticsSending = true;
    // Not owned; Construct must set it before Initialize or HandleEvent is called.
    External::IAppMetrics* _appMetrics = nullptr;
};

// Sets attribution up but does not start it; MediationProvider does that after the consent flow.
class AttributionHandler : public AnalyticsHandler
{
public:
    static void Describe(Type<AttributionHandler>& type);
    void Construct(External::IAttribution& attribution) { _attribution = &attribution; }

    void Initialize() override;

private:
    // Reaches the service only when _getConversionData is true.
    Ref<Component> _conversionListener;
    std::string _devKey;
    std::string _appID;
    std::string _UWPAppID;
    bool _getConversionData = false;
    bool _isDebug = false;
    External::IAttribution* _attribution = nullptr;
};

// Has no settings to load, so unlike the other two adapters it needs no Describe.
class SocialHandler : public AnalyticsHandler
{
public:
    void Construct(External::ISocial& social) { _social = &social; }

    void Initialize() override;

private:
    External::ISocial* _social = nullptr;
};
