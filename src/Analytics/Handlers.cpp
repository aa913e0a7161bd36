/*
 * Connects three outside services to the common interface of the analytics handlers. Initialize
 * sets each service up, and only the AppMetrics handler also passes events on; the attribution and
 * social handlers keep the empty default. The service pointers come from Construct, which must run
 * first.
 */
#include "Analytics/Handlers.h"

void AppMetricsHandler::Describe(Type<AppMetricsHandler>& type)
{
    type.Field("_apiKey", &AppMetricsHandler::_apiKey)
        .Field("_sessionTimeout", &AppMetricsHandler::_sessionTimeout)
        .Field("_locationTracking", &AppMetricsHandler::_locationTracking)
        .Field("_logs", &AppMetricsHandler::_logs)
        .Field("_handleFirstActivationAsUpdate", &AppMetricsHandler::_handleFirstActivationAsUpdate)
        .Field("_statisticsSending", &AppMetricsHandler::_statisticsSending);
}

void AppMetricsHandler::Initialize()
{
    // Crash reporting is always on; the other settings come from the described fields.
    _appMetrics->Activate({.apiKey = _apiKey,
                           .crashReporting = true,
                           .sessionTimeout = _sessionTimeout,
                           .locationTracking = _locationTracking,
                           .logs = _logs,
                           .firstActivationAsUpdate = _handleFirstActivationAsUpdate,
                           .dataSending = _statisticsSending});
}

void AppMetricsHandler::HandleEvent(const std::string& eventName, const External::EventParameters& parameters)
{
    _appMetrics->ReportEvent(eventName, parameters);
}

void AttributionHandler::Describe(Type<AttributionHandler>& type)
{
    type.Field("_conversionListener", &AttributionHandler::_conversionListener)
        .Field("_devKey", &AttributionHandler::_devKey)
        .Field("_appID", &AttributionHandler::_appID)
        .Field("_UWPAppID", &AttributionHandler::_UWPAppID)
        .Field("_getConversionData", &AttributionHandler::_getConversionData)
        .Field("_isDebug", &AttributionHandler::_isDebug);
}

void AttributionHandler::Initialize()
{
    Log::Info("Initialising attribution");
    // Without _getConversionData the service gets null, even if a listener is set.
    _attribution->Initialize(_devKey, _appID, _getConversionData ? _conversionListener.Get() : nullptr);
    _attribution->SetDebug(_isDebug);
    // Ad revenue has a debug switch of its own; both follow _isDebug, so one field turns them on
    // or off together.
    _attribution->SetAdRevenueDebug(_isDebug);
    Log::Info("Attribution initialised");
}

void SocialHandler::Initialize()
{
    // A service that is already up is only activated. Otherwise this call initialises it and
    // leaves the activation out.
    if (_social->IsInitialized())
        _social->ActivateApp();
    else
        _social->Initialize();
}
