/*
 * Binds the analytics service with its configured handlers, and the analytics manager with its
 * connectivity settings.
 */
#include "Analytics/Installers.h"

void AnalyticsServiceInstaller::Describe(Type<AnalyticsServiceInstaller>& type)
{
    type.Base<Installer>().Field("_analyticsHandlers", &AnalyticsServiceInstaller::_analyticsHandlers);
}

void AnalyticsServiceInstaller::InstallBindings()
{
    using namespace Services::Analytics;
    // The handlers need their outside services before they can be initialised, so all are injected
    // before the service is built from them.
    for (const auto& handler : _analyticsHandlers)
        GetContainer().Inject(*handler);
    GetContainer().BindOwned(std::make_shared<AnalyticsService>(_analyticsHandlers)).As<IAnalyticsService>();
}

void AnalyticsManagerInstaller::Describe(Type<AnalyticsManagerInstaller>& type)
{
    type.Base<Installer>().Field("_connectivity", &AnalyticsManagerInstaller::_connectivity);
}

void AnalyticsManagerInstaller::InstallBindings()
{
    // AnalyticsManager::Construct asks for these settings, so they are bound along with it.
    GetContainer().BindInstance(_connectivity);
    GetContainer().Bind<AnalyticsManager>();
}
