#pragma once

#include "Engine/Content/Type.h"
#include "Engine/Scene/GameObject.h"

#include <unordered_map>

namespace Engine
{

/// The component as a `T`, or null. The UI asks this of every component in every frame, so each class is cast once
/// and the answer kept: what a class derives from is the same in every run of the program.
template <class T>
T* ElementAs(Component& component)
{
    thread_local std::unordered_map<const TypeInfo*, bool> isElement;
    const TypeInfo* type = &component.GetTypeInfo();
    auto found = isElement.find(type);
    if (found == isElement.end())
        found = isElement.emplace(type, dynamic_cast<T*>(&component) != nullptr).first;
    return found->second ? static_cast<T*>(&component) : nullptr;
}

/// For a final class, and several times as fast as `GetComponent`.
template <class T>
T* FindExactly(const GameObject& object)
{
    static_assert(std::is_final_v<T>);
    for (const auto& component : object.Components())
    {
        if (&component->GetTypeInfo() == &TypeOf<T>())
            return static_cast<T*>(component.get());
    }
    return nullptr;
}

} // namespace Engine
