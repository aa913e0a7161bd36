/*
 * Declares the functions that fill a type registry, one for the whole engine module and one for
 * each of its areas.
 */
#pragma once

#include "Engine/Content/TypeRegistry.h"

/// The classes of this module that content may name.
void RegisterEngineTypes(Engine::TypeRegistry& types);
// RegisterEngineTypes calls each of the functions below, so a new area needs a call there too.
void RegisterAnimationTypes(Engine::TypeRegistry& types);
void RegisterPhysicsTypes(Engine::TypeRegistry& types);
void RegisterRagdollTypes(Engine::TypeRegistry& types);
void RegisterRenderingTypes(Engine::TypeRegistry& types);
void RegisterUITypes(Engine::TypeRegistry& types);
void RegisterCameraRigTypes(Engine::TypeRegistry& types);
void RegisterParticleTypes(Engine::TypeRegistry& types);
void RegisterNavigationTypes(Engine::TypeRegistry& types);
void RegisterPathsTypes(Engine::TypeRegistry& types);
void RegisterEngineAudioTypes(Engine::TypeRegistry& types);
