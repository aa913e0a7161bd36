/*
 * Walks a class description and those of its bases to find, read, check, copy and inject the parts
 * of an object known only by a void pointer. Lookups start at the class itself and fall back to
 * the base, while checking, copying and injecting deal with the base first. Reading takes each
 * entry through the field lookup to the field's codec, and ends in the check unless the reader is
 * lenient.
 */
#include "Engine/Content/TypeInfo.h"

#include "Engine/Content/Reader.h"

namespace Engine
{

bool TypeInfo::IsA(const TypeInfo& other) const
{
    return this == &other || (base != nullptr && base->IsA(other));
}

bool TypeInfo::IsNamed(std::string_view className) const
{
    return name == className || (base != nullptr && base->IsNamed(className));
}

TypeInfo::BoundField TypeInfo::FindField(void* object, std::string_view fieldName) const
{
    for (const FieldInfo& field : fields)
    {
        if (field.name == fieldName)
            return {&field, field.locate(object, field)};
    }
    // The class's own fields were tried first, so one hides a base field of the same name. The
    // pointer must pass through toBase, as a base subobject may lie at another address.
    return base != nullptr ? base->FindField(toBase(object), fieldName) : BoundField();
}

const ActionCall* TypeInfo::FindAction(std::string_view actionName) const
{
    for (const auto& [key, action] : actions)
    {
        if (key == actionName)
            return action.get();
    }
    return base != nullptr ? base->FindAction(actionName) : nullptr;
}

void TypeInfo::ReadField(void* object, const ContentNode& entry, Reader& reader) const
{
    const BoundField field = FindField(object, entry.Key());
    if (field.info == nullptr)
        entry.Fail("{} has no field '{}'", name, entry.Key());
    field.info->codec->read(field.value, entry, reader);
}

void TypeInfo::Read(void* object, const ContentNode& node, Reader& reader) const
{
    for (const ContentNode& entry : node.Entries())
        ReadField(object, entry, reader);
    if (!reader.IsLenient())
        Check(object, node);
}

void TypeInfo::Check(void* object, const ContentNode& where) const
{
    if (base != nullptr)
        base->Check(toBase(object), where);
    for (const FieldInfo& field : fields)
    {
        if (field.need == Required && field.codec->isEmpty(field.locate(object, field)))
            where.Fail("{} needs '{}'", name, field.name);
    }
    for (const Rule& rule : rules)
    {
        if (!rule.holds(object))
            where.Fail("{}: {}", name, rule.problem);
    }
}

void TypeInfo::Copy(const void* from, void* to, const Copier& copier) const
{
    // The locators and toBase take a mutable pointer; the codec receives the source as const
    // again.
    void* source = const_cast<void*>(from);
    if (base != nullptr)
        base->Copy(toBase(source), toBase(to), copier);
    for (const FieldInfo& field : fields)
        field.codec->copy(field.locate(source, field), field.locate(to, field), copier);
}

void TypeInfo::Inject(void* object, Container& container) const
{
    if (base != nullptr)
        base->Inject(toBase(object), container);
    if (construct != nullptr)
        construct(object, container);
}

} // namespace Engine
