#pragma once

#include "Engine/Engine.h"

#include <variant>

namespace Services::Analytics
{

/// Names and values, in the order in which they are reported.
using EventParameters = std::vector<std::pair<std::string, std::variant<int, float, double, bool, std::string>>>;

class IAnalyticsHandler
{
public:
    virtual ~IAnalyticsHandler() = default;

    virtual void Initialize() = 0;
    virtual void HandleEvent(const std::string& eventName, const EventParameters& parameters) = 0;
};

class IAnalyticsService
{
public:
    virtual ~IAnalyticsService() = default;

    virtual void SendEvent(const std::string& eventName, const EventParameters& parameters) = 0;
};

/// Initialises its handlers, and hands every event to each of them in order.
class AnalyticsService : public Object, public IAnalyticsService
{
public:
    explicit AnalyticsService(std::vector<std::shared_ptr<IAnalyticsHandler>> handlers);

    void SendEvent(const std::string& eventName, const EventParameters& parameters) override;

private:
    std::vector<std::shared_ptr<IAnalyticsHandler>> _analyticsHandlers;
};

} // namespace Services::Analytics
