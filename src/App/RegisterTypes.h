#pragma once

#include "Engine/Content/TypeRegistry.h"

/// Every class of the game that content may name.
void RegisterAppTypes(Engine::TypeRegistry& types);
