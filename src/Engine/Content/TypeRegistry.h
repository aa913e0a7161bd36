#pragma once

#include "Engine/Content/Type.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace Engine
{

/// The classes that content may name: components, assets and polymorphic values.
class TypeRegistry : public Object
{
public:
    template <class... Classes>
    void Add()
    {
        (Add(TypeOf<Classes>()), ...);
    }

    /// The class of that name; fails at `where` unless there is one that can be made.
    const TypeInfo& Named(std::string_view name, const ContentNode& where) const;
    const TypeInfo& Of(const Object& object) const;
    const std::map<std::string_view, const TypeInfo*>& All() const { return _byName; }

private:
    void Add(const TypeInfo& type);

    std::map<std::string_view, const TypeInfo*> _byName;
    std::unordered_map<std::type_index, const TypeInfo*> _byClass;
};

} // namespace Engine
