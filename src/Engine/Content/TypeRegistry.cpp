/*
 * Finds class descriptions by the name used in content or by an object's typeid, with both maps
 * filled by the same registration.
 */
#include "Engine/Content/TypeRegistry.h"

namespace Engine
{

const TypeInfo& TypeRegistry::Named(std::string_view name, const ContentNode& where) const
{
    const auto type = _byName.find(name);
    if (type == _byName.end())
        where.Fail("unknown class '{}'", name);
    if (type->second->create == nullptr)
        where.Fail("the class '{}' is abstract", name);
    return *type->second;
}

const TypeInfo& TypeRegistry::Of(const Object& object) const
{
    const auto type = _byClass.find(typeid(object));
    if (type == _byClass.end())
        throw std::logic_error(fmt::format("The class {} is not registered", ClassNameOf(object)));
    return *type->second;
}

void TypeRegistry::Add(const TypeInfo& type)
{
    // An emplace leaves an existing entry alone, so adding the same description twice passes,
    // while another class under a taken name throws before either map changes.
    if (_byName.emplace(type.name, &type).first->second != &type)
        throw std::logic_error(fmt::format("Two classes are named {}; give one another with Type::Name", type.name));
    _byClass.emplace(*type.cppType, &type);
}

} // namespace Engine
