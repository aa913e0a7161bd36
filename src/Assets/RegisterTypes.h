#pragma once

#include "Engine/Content/TypeRegistry.h"

/// The classes of this module that content may name.
void RegisterAssetsTypes(Engine::TypeRegistry& types);
