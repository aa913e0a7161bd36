/*
 * Adds the advertisement types to the registry: managers, installers, the mediation provider, and
 * the consent steps and assets. A further type that the registry should know needs its own line
 * here.
 */
#include "Advertisements/RegisterTypes.h"

#include "Advertisements/Consent/Steps.h"
#include "Advertisements/Installers.h"
#include "Advertisements/MediationProvider.h"

void RegisterAdvertisementsTypes(TypeRegistry& types)
{
    using namespace Implementations::Advertisements;
    types.Add<AdvertisementsManager>();
    types.Add<AdvertisementsManagerInstaller>();
    types.Add<AdvertisementsServiceInstaller>();
    types.Add<MediationProvider>();

    types.Add<Tavrel::CmpStep>();
    types.Add<Tavrel::GdprStep>();
    types.Add<Tavrel::InitStep>();
    types.Add<Tavrel::UserConsentLocalization>();
    types.Add<Tavrel::UserConsentSettings>();
}
