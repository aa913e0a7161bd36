#pragma once

#include "Engine/Content/TypeRegistry.h"

/// The classes of this module that content may name.
void RegisterEngineTypes(Engine::TypeRegistry& types);
void RegisterAnimationTypes(Engine::TypeRegistry& types);
void RegisterRenderingTypes(Engine::TypeRegistry& types);
