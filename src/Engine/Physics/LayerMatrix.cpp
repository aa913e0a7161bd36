/*
 * Works out which layers a given layer passes through, by joining the masks of the rules that name
 * it.
 */
#include "Engine/Physics/LayerMatrix.h"

#include "Engine/Content/Type.h"

namespace Engine
{

void LayerMatrix::Rule::Describe(Type<Rule>& type)
{
    type.Field("layers", &Rule::layers, Required).Field("passThrough", &Rule::passThrough, Required);
}

void LayerMatrix::Describe(Type<LayerMatrix>& type)
{
    type.Field("rules", &LayerMatrix::rules);
}

LayerMask LayerMatrix::IgnoredBy(int layer) const
{
    LayerMask ignored;
    for (const Rule& rule : rules)
    {
        // Only `layers` is searched, so a layer found in `passThrough` alone gets an empty mask.
        if (rule.layers.Contains(layer))
            ignored.bits |= rule.passThrough.bits;
    }
    return ignored;
}

} // namespace Engine
