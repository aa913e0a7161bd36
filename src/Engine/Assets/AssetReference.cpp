/*
 * Checks names when references are read, and makes template copies later. ReadName only looks for
 * the file, while ReadRequiring also loads the template and tests it when the library is checking.
 * InstantiateAsync hands the name and a parent to a coroutine that does the work a frame later.
 */
#include "Engine/Assets/AssetReference.h"

#include "Engine/Content/Template.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Wait.h"

namespace Engine
{

namespace
{

Task<Ref<GameObject>> InstantiateNextFrame(ContentNode name, Ref<Transform> parent)
{
    co_await NextFrame();
    // The parent may have been destroyed during the wait, which empties the reference.
    if (!parent)
        throw TaskCanceled();
    co_return Instantiate(GetSystem<ContentLibrary>().Prototype(name.AsText(), name), parent.Get());
}

} // namespace

void AssetReference::ReadName(const ContentNode& node, Reader& reader, std::string_view folder)
{
    // Kept before the check, since IsSet looks at it.
    _name = node;
    if (!IsSet())
        return;
    const std::string file = fmt::format("{}/{}.yaml", folder, node.AsText());
    if (reader.Library().Locate(file).empty())
        node.Fail("cannot read 'content/{}'", file);
}

Task<Ref<GameObject>> TemplateReference::InstantiateAsync(Transform* parent) const
{
    Transform& top = GetSystem<SceneManager>().ActiveScene().Root().GetTransform();
    return InstantiateNextFrame(_name, parent != nullptr ? parent : &top);
}

void TemplateReference::Read(const ContentNode& node, Reader& reader)
{
    ReadRequiring(node, reader, &Reader::IsA<GameObject>, IdOf<GameObject>());
}

void TemplateReference::ReadRequiring(const ContentNode& node, Reader& reader, Reader::Filter filter, TypeId wanted)
{
    ReadName(node, reader, "templates");
    if (IsSet() && reader.Library().IsChecking())
        RequirePart(reader.Library().Prototype(node.AsText(), node), filter, wanted, node);
}

} // namespace Engine
