#pragma once

#include "Engine/Content/TypeRegistry.h"

/// The classes of this module that content may name.
void RegisterPurchasesTypes(Engine::TypeRegistry& types);
