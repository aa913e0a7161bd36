#pragma once

#include "Engine/Engine.h"

namespace Implementations
{

/// The owner that performs behaviours, and hands them its named scene objects.
class IImplementor
{
public:
    /// Authored as `{Body: ./Model@Renderer, Hat: ./Hat}`.
    using NamedObjects = OrderedMap<std::string, Ref<Object>>;

    virtual ~IImplementor() = default;

    /// Null when the key is missing, or its object is gone or of another type.
    template <class T>
    T* Get(std::string_view key) const
    {
        const Ref<Object>* object = Objects().Find(key);
        return object != nullptr ? dynamic_cast<T*>(object->Get()) : nullptr;
    }

private:
    virtual const NamedObjects& Objects() const = 0;
};

/// An authored reaction that changes scene objects, and can undo that. Its owner has it injected first.
class IBehaviour
{
public:
    virtual ~IBehaviour() = default;

    virtual void Interrupt(IImplementor& implementor) = 0;
    virtual void Perform(IImplementor& implementor) = 0;
};

} // namespace Implementations
