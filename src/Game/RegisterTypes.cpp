/*
 * Fills one type registry by passing it to the registration function of one area after another. No
 * class is named here: each area adds its own, so a new class in a listed area needs no change to
 * this function.
 */
#include "Game/RegisterTypes.h"

// The calls run in the order written, so what one area adds is in the registry before the next
// begins.
void RegisterGameTypes(Engine::TypeRegistry& types)
{
    RegisterToolsTypes(types);
    RegisterWidgetTypes(types);
    RegisterMoneyTypes(types);
    RegisterMenusTypes(types);
    RegisterGuidesTypes(types);
    RegisterLevelEndTypes(types);
    RegisterHudTypes(types);
    RegisterWindowsTypes(types);
    RegisterBarsTypes(types);
    RegisterFpsCounterTypes(types);
    RegisterInstallersTypes(types);
    RegisterLoadingTypes(types);
    RegisterInputServiceTypes(types);
    RegisterAudioTypes(types);
    RegisterHealthTypes(types);
    RegisterBrennixTypes(types);
    RegisterSnakeTypes(types);
    RegisterEnemiesTypes(types);
    RegisterSentinelsTypes(types);
    RegisterProjectilesTypes(types);
    RegisterEnemyEffectsTypes(types);
    RegisterEnemyAudioTypes(types);
    RegisterLevelsTypes(types);
    RegisterTokensTypes(types);
    RegisterBehavioursTypes(types);
    RegisterStoreTypes(types);
    RegisterUserParametersTypes(types);
    RegisterSystemsTypes(types);
    RegisterPlayerTypes(types);
    RegisterWeaponsTypes(types);
    RegisterEffectsTypes(types);
    RegisterCamerasTypes(types);
}
