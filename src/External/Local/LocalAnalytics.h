/*
 * Replaces the analytics, attribution and social services with objects that hold little more than
 * flags. The flags start out false, so an event reported before its service has been activated,
 * started or allowed to collect is dropped, not kept for later. Setup calls that have no local
 * effect are accepted and ignored.
 */
#pragma once

#include "External/AnalyticsServices.h"

// These write one line for each event to `analytics.jsonl` in the data folder, and keep no key.
namespace External
{

class LocalAppMetrics : public Object, public IAppMetrics
{
public:
    // A later call replaces the flag, so a configuration with sending off stops the events again.
    void Activate(const AppMetricsConfig& config) override { _sending = config.dataSending; }
    void ReportEvent(const std::string& name, const EventParameters& parameters) override;

private:
    bool _sending = false;
};

// Initialize alone opens nothing: revenue is recorded only once both Start and StartAdRevenue have
// been called, in either order.
class LocalAttribution : public Object, public IAttribution
{
public:
    void Initialize(const std::string& /*devKey*/, const std::string& /*appId*/,
                    Component* /*conversionListener*/) override
    {
    }
    void SetDebug(bool /*debug*/) override {}
    void SetAdRevenueDebug(bool /*debug*/) override {}
    void EnableConsentDataCollection(bool enabled) override { _followsConsent = enabled; }
    void StartAdRevenue() override { _reportsRevenue = true; }
    void Start() override { _started = true; }
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    bool _followsConsent = false;
    bool _reportsRevenue = false;
    bool _started = false;
};

class LocalSecondAnalytics : public Object, public ISecondAnalytics
{
public:
    Task<DependencyStatus> CheckDependencies() override;
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

private:
    bool _collecting = false;
};

class LocalSocial : public Object, public ISocial
{
public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize() override { _initialized = true; }
    void ActivateApp() override {}

private:
    bool _initialized = false;
};

} // namespace External
