#pragma once

#include "Engine/Content/TypeRegistry.h"

/// The classes of this module that content may name.
void RegisterRewardsTypes(Engine::TypeRegistry& types);
