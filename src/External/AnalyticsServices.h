#pragma once

#include "Engine/Engine.h"

#include <variant>

// The outside services that are told what the player does.
namespace External
{

/// Names and values, in the order in which they are reported.
using EventParameters = std::vector<std::pair<std::string, std::variant<int, float, double, bool, std::string>>>;

struct AppMetricsConfig
{
    std::string apiKey;
    bool crashReporting = false;
    int sessionTimeout = 0; ///< Seconds.
    bool locationTracking = false;
    bool logs = false;
    bool firstActivationAsUpdate = false;
    bool dataSending = false;
};

class IAppMetrics
{
public:
    virtual ~IAppMetrics() = default;

    virtual void Activate(const AppMetricsConfig& config) = 0;
    virtual void ReportEvent(const std::string& name, const EventParameters& parameters) = 0;
};

struct AdRevenue
{
    std::string networkName;
    std::string mediationNetwork;
    double revenue = 0;
    std::string currency;
    EventParameters additionalParameters;
};

class IAttribution
{
public:
    virtual ~IAttribution() = default;

    /// `conversionListener` may be null.
    virtual void Initialize(const std::string& devKey, const std::string& appId, Component* conversionListener) = 0;
    virtual void SetDebug(bool debug) = 0;
    virtual void SetAdRevenueDebug(bool debug) = 0;
    virtual void EnableConsentDataCollection(bool enabled) = 0;
    virtual void StartAdRevenue() = 0;
    virtual void Start() = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

enum class DependencyStatus
{
    Available,
    Missing,
    Outdated
};

class ISecondAnalytics
{
public:
    static constexpr const char* PurchaseEvent = "purchase";
    /// Preferences that put the service into debug mode when they hold "true".
    static constexpr std::array DebugSwitches{"second_analytics_debug_mode", "second_analytics_verbose_log"};

    virtual ~ISecondAnalytics() = default;

    /// Ends on the main thread.
    virtual Task<DependencyStatus> CheckDependencies() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

class ISocial
{
public:
    virtual ~ISocial() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void ActivateApp() = 0;
};

} // namespace External
