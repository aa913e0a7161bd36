#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Scene/LayerMask.h"

#include <vector>

namespace Engine
{

/// Which layers neither collide nor enter one another's triggers. Queries go by their own masks.
struct LayerMatrix : Asset
{
    struct Rule
    {
        static void Describe(Type<Rule>& type);

        LayerMask layers;
        LayerMask passThrough;
    };

    static void Describe(Type<LayerMatrix>& type);
    LayerMask IgnoredBy(int layer) const;

    std::vector<Rule> rules;
};

} // namespace Engine
