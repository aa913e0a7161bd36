/*
 * Declares two installers that carry configured data, the handlers and the connectivity settings,
 * into the container's bindings.
 */
#pragma once

#include "Analytics/AnalyticsManager.h"
#include "Engine/Injection/Installer.h"

/// Initialises the handlers as it binds.
class AnalyticsServiceInstaller : public Installer
{
public:
    static void Describe(Type<AnalyticsServiceInstaller>& type);
    void InstallBindings() override;

private:
    std::vector<std::shared_ptr<Services::Analytics::IAnalyticsHandler>> _analyticsHandlers;
};

class AnalyticsManagerInstaller : public Installer
{
public:
    static void Describe(Type<AnalyticsManagerInstaller>& type);
    void InstallBindings() override;

private:
    // AnalyticsManager keeps a pointer to the settings it is given, not a copy.
    ConnectivitySettings _connectivity;
};
