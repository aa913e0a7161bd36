#pragma once

#include "Engine/Core/Object.h"

#include <memory>
#include <vector>

namespace Engine
{

class GameObject;

/// Copies objects by their described fields, and knows which copy stands for which original.
class Copier
{
public:
    /// The copy is in no scene.
    static std::unique_ptr<GameObject> Copy(const GameObject& original);

    /// The copy of the target if it is among the objects copied, else the target itself.
    template <class T>
    Ref<T> Remap(const Ref<T>& reference) const
    {
        Object* copy = CopyOf(dynamic_cast<const Object*>(reference.Get()));
        return copy != nullptr ? Ref<T>(dynamic_cast<T*>(copy)) : reference;
    }

    /// A new object of the same registered class with the same field values.
    std::unique_ptr<Object> Clone(const Object& original) const;

private:
    std::unique_ptr<GameObject> CopyTree(const GameObject& original);
    void CopyFields(const GameObject& from, GameObject& to) const;
    Object* CopyOf(const Object* original) const;

    std::vector<std::pair<const Object*, Object*>> _copies; ///< Sorted for lookup.
};

} // namespace Engine
