/*
 * Declares the module's single entry point and the area functions it calls. Each area's definition
 * must match its declaration here in name, namespace and parameter: a different one compiles as
 * another function, and the call then fails at link time. A new area needs a declaration here, a
 * definition and a call.
 */
#pragma once

#include "Engine/Content/TypeRegistry.h"

/// The classes of this module that content may name.
void RegisterArcadeIdleTypes(Engine::TypeRegistry& types);

// Its areas, each registered in its own folder.
void RegisterDestinationsTypes(Engine::TypeRegistry& types);
void RegisterInteractionTypes(Engine::TypeRegistry& types);
void RegisterQuestsTypes(Engine::TypeRegistry& types);
void RegisterWorldDiscoveringTypes(Engine::TypeRegistry& types);
void RegisterItemsTypes(Engine::TypeRegistry& types);
void RegisterArcadeAdvertisementsTypes(Engine::TypeRegistry& types);
void RegisterArcadeAudioTypes(Engine::TypeRegistry& types);
void RegisterArcadeEffectsTypes(Engine::TypeRegistry& types);
void RegisterArcadeCombatTypes(Engine::TypeRegistry& types);
void RegisterArcadeLevelTypes(Engine::TypeRegistry& types);
void RegisterArcadeNavigationTypes(Engine::TypeRegistry& types);
void RegisterArcadeRespawningTypes(Engine::TypeRegistry& types);
void RegisterArcadeStatsTypes(Engine::TypeRegistry& types);
void RegisterArcadeUnitsTypes(Engine::TypeRegistry& types);
void RegisterArcadeUITypes(Engine::TypeRegistry& types);
