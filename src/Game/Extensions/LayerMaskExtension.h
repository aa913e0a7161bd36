#pragma once

#include "Engine/Engine.h"

namespace LayerMaskExtension
{

inline bool Contains(LayerMask mask, int layer)
{
    return mask.Contains(layer);
}

} // namespace LayerMaskExtension

namespace LayerTool
{

/// `layer1` is a mask, `layer2` a layer's number.
inline bool EqualLayers(int layer1, int layer2)
{
    return (layer1 & static_cast<int>(LayerMask::Of(layer2).bits)) > 0;
}

} // namespace LayerTool
