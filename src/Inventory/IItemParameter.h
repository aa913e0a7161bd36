#pragma once

#include "Engine/Engine.h"

namespace Implementations::Inventory
{

/// One facet of an item or an offer, authored or saved.
class IItemParameter
{
public:
    virtual ~IItemParameter() = default;

    virtual std::string_view Name() const = 0;
};

/// An id with parameters: what items, offers and their definitions all are.
class ParameterOwner
{
public:
    const std::string& ID() const { return _id; }

    /// The first parameter of exactly that class, or null.
    template <class T>
    T* GetParameter() const
    {
        for (const std::unique_ptr<IItemParameter>& entry : _parameters)
        {
            if (IItemParameter* parameter = entry.get(); parameter != nullptr && typeid(*parameter) == typeid(T))
                return static_cast<T*>(parameter);
        }
        return nullptr;
    }

protected:
    std::string _id;
    std::vector<std::unique_ptr<IItemParameter>> _parameters;
};

/// The first definition of that id, or null.
template <class Definition>
const Definition* FindByID(const std::vector<const Definition*>& definitions, std::string_view id)
{
    const auto found = std::ranges::find(definitions, id, &Definition::ID);
    return found != definitions.end() ? *found : nullptr;
}

/// The definitions of class `T` or derived from it, in order.
template <class T, class Definition>
std::vector<const T*> FindOfType(const std::vector<const Definition*>& definitions)
{
    std::vector<const T*> found;
    for (const Definition* definition : definitions)
    {
        if (const auto* match = dynamic_cast<const T*>(definition))
            found.push_back(match);
    }
    return found;
}

} // namespace Implementations::Inventory
