#pragma once

#include <cstdint>
#include <string_view>

namespace Engine
{

class ContentNode;
class Reader;

/// The built-in layer that ray casts leave out unless their mask names it.
inline constexpr int IgnoreRaycastLayer = 2;

/// The number of a layer named in `content/layers.yaml`; -1 when there is none.
int NameToLayer(std::string_view name);

/// A set of layers, authored as a list of names or as `all`.
struct LayerMask
{
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1U << layer : 0U}; }
    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    void Read(const ContentNode& node, Reader& reader);
};

/// The layer that a content node names.
int ReadLayer(const ContentNode& node);

} // namespace Engine
