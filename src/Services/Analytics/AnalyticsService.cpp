/*
 * Starts a set of analytics handlers and passes each event to them, one after the other.
 */
#include "Services/Analytics/AnalyticsService.h"

namespace Services::Analytics
{

AnalyticsService::AnalyticsService(std::vector<std::shared_ptr<IAnalyticsHandler>> handlers)
    : _analyticsHandlers(std::move(handlers))
{
    // Loops over the member because `handlers` was moved from and is now empty.
    for (const auto& handler : _analyticsHandlers)
        handler->Initialize();
}

void AnalyticsService::SendEvent(const std::string& eventName, const EventParameters& parameters)
{
    for (const auto& handler : _analyticsHandlers)
        handler->HandleEvent(eventName, parameters);
}

} // namespace Services::Analytics
