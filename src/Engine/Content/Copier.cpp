/*
 * Copies an object tree in two passes. The first builds a tree of the same shape and records which
 * copy stands for which original; the second copies the fields, handing this copier along so that
 * Remap can redirect references within the tree. The records must be sorted between the passes,
 * because the lookup is a binary search.
 */
#include "Engine/Content/Copier.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/GameObject.h"

namespace Engine
{

std::unique_ptr<GameObject> Copier::Copy(const GameObject& original)
{
    Copier copier;
    std::unique_ptr<GameObject> copy = copier.CopyTree(original);
    std::ranges::sort(copier._copies);
    copier.CopyFields(original, *copy);
    return copy;
}

std::unique_ptr<Object> Copier::Clone(const Object& original) const
{
    const TypeInfo& type = GetSystem<TypeRegistry>().Of(original);
    std::unique_ptr<Object> copy = type.create();
    // The cast to void* yields the start of the complete object, whatever base the pointer had.
    type.Copy(dynamic_cast<const void*>(&original), dynamic_cast<void*>(copy.get()), *this);
    return copy;
}

std::unique_ptr<GameObject> Copier::CopyTree(const GameObject& original)
{
    auto copy = std::make_unique<GameObject>(original._name);
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    _copies.emplace_back(&original, copy.get());
    _copies.emplace_back(&original._transform, &copy->_transform);
    // CopyFields pairs components and children by index, so both must be added in the original's
    // order.
    for (const auto& component : original._components)
        _copies.emplace_back(component.get(), &copy->Attach(component->GetTypeInfo()));
    for (const auto& child : original._children)
        copy->Adopt(CopyTree(*child));
    return copy;
}

void Copier::CopyFields(const GameObject& from, GameObject& to) const
{
    TypeOf<Transform>().Copy(&from._transform, &to._transform, *this);
    for (size_t index = 0; index < from._components.size(); ++index)
    {
        const Component* component = from._components[index].get();
        component->GetTypeInfo().Copy(dynamic_cast<const void*>(component),
                                      dynamic_cast<void*>(to._components[index].get()), *this);
    }
    for (size_t index = 0; index < from._children.size(); ++index)
        CopyFields(*from._children[index], *to._children[index]);
}

Object* Copier::CopyOf(const Object* original) const
{
    // A null or unrecorded original gives null, and Remap then keeps the reference as it is.
    const auto entry = std::ranges::lower_bound(_copies, original, {}, &std::pair<const Object*, Object*>::first);
    return entry != _copies.end() && entry->first == original ? entry->second : nullptr;
}

} // namespace Engine
