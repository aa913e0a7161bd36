/*
 * Registers the whole module through a single call that passes the same registry to each area in
 * turn. A new area needs its call here, or this function will not register its types.
 */
#include "ArcadeIdle/RegisterTypes.h"

void RegisterArcadeIdleTypes(Engine::TypeRegistry& types)
{
    RegisterDestinationsTypes(types);
    RegisterInteractionTypes(types);
    RegisterQuestsTypes(types);
    RegisterWorldDiscoveringTypes(types);
    RegisterItemsTypes(types);
    RegisterArcadeAdvertisementsTypes(types);
    RegisterArcadeAudioTypes(types);
    RegisterArcadeEffectsTypes(types);
    RegisterArcadeCombatTypes(types);
    RegisterArcadeLevelTypes(types);
    RegisterArcadeNavigationTypes(types);
    RegisterArcadeRespawningTypes(types);
    RegisterArcadeStatsTypes(types);
    RegisterArcadeUnitsTypes(types);
    RegisterArcadeUITypes(types);
}
