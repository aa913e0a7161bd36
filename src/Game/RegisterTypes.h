/*
 * Declares the entry point that fills the type registry, together with the functions of the
 * separate areas that it draws on. They share one signature and take the registry by reference, so
 * they add to the caller's registry and hand nothing back. Having them all in one header lets an
 * area's source file include this instead of a header of its own.
 */
#pragma once

#include "Engine/Content/TypeRegistry.h"

/// The classes of this module that content may name.
void RegisterGameTypes(Engine::TypeRegistry& types);

// Its areas, each registered in its own folder.
void RegisterToolsTypes(Engine::TypeRegistry& types);
// A declaration alone registers nothing. The function also has to be defined once and called, be
// it by RegisterGameTypes or by another area.
void RegisterWidgetTypes(Engine::TypeRegistry& types);
void RegisterMoneyTypes(Engine::TypeRegistry& types);
void RegisterMenusTypes(Engine::TypeRegistry& types);
void RegisterGuidesTypes(Engine::TypeRegistry& types);
void RegisterLevelEndTypes(Engine::TypeRegistry& types);
void RegisterHudTypes(Engine::TypeRegistry& types);
void RegisterWindowsTypes(Engine::TypeRegistry& types);
void RegisterBarsTypes(Engine::TypeRegistry& types);
void RegisterFpsCounterTypes(Engine::TypeRegistry& types);
void RegisterInstallersTypes(Engine::TypeRegistry& types);
void RegisterLoadingTypes(Engine::TypeRegistry& types);
void RegisterInputServiceTypes(Engine::TypeRegistry& types);
void RegisterAudioTypes(Engine::TypeRegistry& types);
void RegisterHealthTypes(Engine::TypeRegistry& types);
void RegisterBrennixTypes(Engine::TypeRegistry& types);
void RegisterSnakeTypes(Engine::TypeRegistry& types);
void RegisterOrvashTypes(Engine::TypeRegistry& types);
void RegisterKelmorTypes(Engine::TypeRegistry& types);
void RegisterZarvokTypes(Engine::TypeRegistry& types);
void RegisterEnemiesTypes(Engine::TypeRegistry& types);
void RegisterSentinelsTypes(Engine::TypeRegistry& types);
void RegisterFrogTypes(Engine::TypeRegistry& types);
void RegisterProjectilesTypes(Engine::TypeRegistry& types);
void RegisterEnemyEffectsTypes(Engine::TypeRegistry& types);
void RegisterEnemyAudioTypes(Engine::TypeRegistry& types);
void RegisterLegacyEnemyTypes(Engine::TypeRegistry& types);
void RegisterPropsTypes(Engine::TypeRegistry& types);
// Defined in the Rope folder, where it adds the joint, the collider, the drawer, the pieces, the
// boulder and the cut effects. A new rope component that content should name belongs in that
// function.
void RegisterRopeTypes(Engine::TypeRegistry& types);
void RegisterTrapsTypes(Engine::TypeRegistry& types);
void RegisterLevelsTypes(Engine::TypeRegistry& types);
void RegisterTokensTypes(Engine::TypeRegistry& types);
void RegisterBehavioursTypes(Engine::TypeRegistry& types);
void RegisterStoreTypes(Engine::TypeRegistry& types);
void RegisterStoreCellTypes(Engine::TypeRegistry& types);
void RegisterStoreTabTypes(Engine::TypeRegistry& types);
void RegisterRouletteTypes(Engine::TypeRegistry& types);
void RegisterPreviewTypes(Engine::TypeRegistry& types);
void RegisterSkinTypes(Engine::TypeRegistry& types);
void RegisterUserParametersTypes(Engine::TypeRegistry& types);
void RegisterSystemsTypes(Engine::TypeRegistry& types);
void RegisterPlayerTypes(Engine::TypeRegistry& types);
void RegisterWeaponsTypes(Engine::TypeRegistry& types);
void RegisterEffectsTypes(Engine::TypeRegistry& types);
// A name that differs between here and its definition compiles, but fails at link time once
// something calls it.
void RegisterCamerasTypes(Engine::TypeRegistry& types);
