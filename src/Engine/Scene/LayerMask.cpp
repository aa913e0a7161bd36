/*
 * Turns layer names into numbers and bit masks. A plain lookup answers -1 for an unknown name,
 * while a name in authored content is reported as a failure.
 */
#include "Engine/Scene/LayerMask.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Core/Application.h"

namespace Engine
{

int NameToLayer(std::string_view name)
{
    const ContentNode* layer = GetSystem<ContentLibrary>().Document("layers").Find(name);
    return layer != nullptr ? layer->AsInt() : -1;
}

int ReadLayer(const ContentNode& node)
{
    const int layer = NameToLayer(node.AsText());
    if (layer < 0)
        node.Fail("unknown layer '{}'", node.AsText());
    return layer;
}

void LayerMask::Read(const ContentNode& node, Reader&)
{
    bits = 0;
    if (node.IsScalar())
    {
        *this = node.AsText() == "all" ? All() : Of(ReadLayer(node));
        return;
    }
    // Layers 0 and 2 give 1 | 4 = 5.
    for (const ContentNode& name : node.Items())
        bits |= Of(ReadLayer(name)).bits;
}

} // namespace Engine
