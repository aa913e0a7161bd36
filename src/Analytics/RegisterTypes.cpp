/*
 * Adds the analytics installers and handlers to the type registry; a further handler needs its own
 * line here.
 */
#include "Analytics/RegisterTypes.h"

#include "Analytics/Handlers.h"
#include "Analytics/Installers.h"

void RegisterAnalyticsTypes(TypeRegistry& types)
{
    types.Add<AnalyticsManagerInstaller>();
    types.Add<AnalyticsServiceInstaller>();
    types.Add<AppMetricsHandler>();
    types.Add<AttributionHandler>();
    types.Add<SocialHandler>();
}
