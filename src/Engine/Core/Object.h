#pragma once

#include "Engine/Core/TypeId.h"

#include <cstdint>
#include <string>

namespace Engine
{

/// Tells whether an object still exists: a slot, and the generation the slot had while the object held it.
class Lifetime
{
public:
    struct Slot
    {
        uint32_t generation = 0;
        uint32_t index = 0; ///< In the pool, which hands out the lowest free one.
    };

    Lifetime() = default;
    explicit Lifetime(const Slot& slot) : _slot(&slot), _generation(slot.generation) {}

    bool IsAlive() const { return _slot != nullptr && _slot->generation == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    const Slot* _slot = nullptr;
    uint32_t _generation = 0;
};

/// Base of whatever a `Ref` points at, listens to an event, owns a task or is named by a tag in content.
/// A copy is another object: references and subscriptions stay with the original.
class Object
{
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

    Lifetime GetLifetime() const;

    /// How the log speaks of this object.
    virtual std::string DebugName() const;

protected:
    /// Empties every `Ref` ahead of the destructor.
    void EndLifetime();

private:
    mutable Lifetime::Slot* _slot = nullptr;
    bool _ended = false;
};

/// The unqualified name of an object's class.
std::string ClassNameOf(const Object& object);

namespace Detail
{
[[noreturn]] void ThrowEmptyRef(TypeId type);
}

/// A pointer that is empty once its target is gone, and throws when used while empty.
/// `T` is an `Object` or an interface that one implements; a field needs only its forward declaration.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}

    Ref(T* target) : _target(target)
    {
        if (target != nullptr)
            _lifetime = dynamic_cast<const Object&>(*target).GetLifetime();
    }

    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : _target(other.Get()), _lifetime(other.GetLifetime())
    {
    }

    /// The target, or null. Good until the next wait or the end of the frame; never store it.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }

    T* operator->() const
    {
        if (!_lifetime.IsAlive())
            Detail::ThrowEmptyRef(IdOf<T>());
        return _target;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _lifetime.IsAlive(); }

    /// True when there was a target and it is gone.
    bool IsExpired() const { return _target != nullptr && !_lifetime.IsAlive(); }
    const Lifetime& GetLifetime() const { return _lifetime; }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }
    friend bool operator==(const Ref& left, const T* right) { return left.Get() == right; }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

} // namespace Engine
