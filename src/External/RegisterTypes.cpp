/*
 * Adds the advert card, the consent dialog and their settings to the type registry.
 */
#include "External/RegisterTypes.h"

#include "External/Local/StandInSettings.h"

void RegisterExternalTypes(TypeRegistry& types)
{
    types.Add<External::AdvertCard>();
    types.Add<External::ConsentDialog>();
    types.Add<External::StandInSettings>();
}
