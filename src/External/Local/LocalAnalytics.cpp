/*
 * Writes analytics events as lines of JSON once the gate of their service lets them through. The
 * app metrics need only their sending flag, while the second analytics also need the partners'
 * consent. Ad revenue needs a started service with revenue reporting on, and heeds consent only if
 * told to. What passes ends in Record, which appends to one shared file.
 */
#include "External/Local/LocalAnalytics.h"

#include "Engine/Core/Application.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Json.h"
#include "External/Local/LocalConsent.h"
#include "External/Local/StandInSettings.h"

namespace External
{

namespace
{

void Record(const char* service, const std::string& event, const EventParameters& parameters)
{
    Json values = Json::Object();
    // The visitor hands each value to Set in the type that the variant holds, so no conversion is
    // written here for each type.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { values.Set(parameter.first, value); }, parameter.second);
    const Json line = Json::Object({{"service", service}, {"event", event}, {"parameters", values}});
    GetSystem<DataFolder>().Append("analytics.jsonl", line.ToText() + '\n',
                                   static_cast<size_t>(StandInSettings::Get().analyticsLogBytes));
}

} // namespace

void LocalAppMetrics::ReportEvent(const std::string& name, const EventParameters& parameters)
{
    if (_sending)
        Record("app_metrics", name, parameters);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue)
{
    // Consent counts only after EnableConsentDataCollection(true). Without it, revenue is recorded
    // whatever the player answered.
    if (!_started || !_reportsRevenue || (_followsConsent && !LocalConsent::PartnersAreAllowed()))
        return;
    EventParameters parameters{{"network", revenue.networkName},
                               {"mediation", revenue.mediationNetwork},
                               {"revenue", revenue.revenue},
                               {"currency", revenue.currency}};
    std::ranges::copy(revenue.additionalParameters, std::back_inserter(parameters));
    Record("attribution", "ad_revenue", parameters);
}

Task<DependencyStatus> LocalSecondAnalytics::CheckDependencies()
{
    // Waits a frame, so the answer does not come from within the call.
    co_await NextFrame();
    co_return DependencyStatus::Available;
}

void LocalSecondAnalytics::LogEvent(const std::string& name, const EventParameters& parameters)
{
    if (_collecting && LocalConsent::PartnersAreAllowed())
        Record("second_analytics", name, parameters);
}

} // namespace External
