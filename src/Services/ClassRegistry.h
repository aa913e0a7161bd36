#pragma once

#include "Engine/Engine.h"

#include <typeindex>

namespace Services
{

/// A class as a value: the key of a `ClassRegistry`.
struct RuntimeClass
{
    template <class T>
    static RuntimeClass Of()
    {
        return {typeid(T), TypeName<T>, &Reader::IsA<T>};
    }

    std::type_index exact;
    std::string_view name;
    /// Whether an object is of this class or of one derived from it.
    bool (*includes)(const Object&);
};

/// Finds who serves an object: the entry for its exact class, else the first one added for a base of it.
template <class Handler>
class ClassRegistry
{
public:
    /// Throws when the class has a handler already.
    void Add(const RuntimeClass& served, Handler& handler)
    {
        if (_byExactClass.Find(served.exact) != nullptr)
            throw std::invalid_argument(fmt::format("{} has two handlers", served.name));
        _byExactClass[served.exact] = &handler;
        _added.emplace_back(served, &handler);
    }

    /// Null when nobody serves it. `subject` is an `Object`, or an interface that one implements.
    template <class Subject>
    Handler* Find(const Subject& subject)
    {
        const std::type_index exact = typeid(subject);
        if (Handler** known = _byExactClass.Find(exact))
            return *known;
        for (const auto& [served, handler] : _added)
        {
            if (served.includes(dynamic_cast<const Object&>(subject)))
                return _byExactClass[exact] = handler;
        }
        return nullptr;
    }

private:
    std::vector<std::pair<RuntimeClass, Handler*>> _added;
    OrderedMap<std::type_index, Handler*> _byExactClass;
};

} // namespace Services
