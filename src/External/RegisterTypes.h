#pragma once

#include "Engine/Content/TypeRegistry.h"

/// The classes of this module that content may name.
void RegisterExternalTypes(Engine::TypeRegistry& types);
