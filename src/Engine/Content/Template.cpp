/*
 * Binds a template field to the object it will copy and checks, while reading, that the object
 * carries the wanted part.
 */
#include "Engine/Content/Template.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Content/Copier.h"

namespace Engine
{

void TemplateBase::CopyFrom(const TemplateBase& other, const Copier& copier)
{
    // A source inside the copied tree becomes its copy; one outside it stays shared.
    _source = copier.Remap(other._source);
}

void TemplateBase::ReadSource(const ContentNode& node, Reader& reader, Reader::Filter filter, TypeId wanted)
{
    // Cleared first, so a null value unsets the field.
    _source = nullptr;
    if (node.IsNull())
        return;
    const std::string& name = node.AsText();
    _source = Reader::IsObjectPath(name) ? &reader.FindObject(name, node) : &reader.Library().Prototype(name, node);
    RequirePart(*_source, filter, wanted, node);
}

void RequirePart(const GameObject& object, Reader::Filter filter, TypeId wanted, const ContentNode& where)
{
    // Looks at this object alone; a matching component on a child does not count.
    if (!filter(object) && !filter(object.GetTransform()) &&
        std::ranges::none_of(object.Components(), [&](const auto& component) { return filter(*component); }))
        where.Fail("'{}' has no {}", where.AsText(), *wanted);
}

} // namespace Engine
