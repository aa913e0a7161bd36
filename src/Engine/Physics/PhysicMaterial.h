#pragma once

#include "Engine/Content/Asset.h"

namespace Engine
{

/// How the values of two touching materials make one. When they disagree, the later in this list is used.
enum class MaterialCombine
{
    Average,
    Minimum,
    Multiply,
    Maximum
};

struct PhysicMaterial : Asset
{
    static void Describe(Type<PhysicMaterial>& type);

    float friction = 0.6f;
    float bounciness = 0; ///< The share of its speed that a body keeps in a bounce.
    MaterialCombine frictionCombine = MaterialCombine::Average;
    MaterialCombine bounceCombine = MaterialCombine::Average;
};

} // namespace Engine
