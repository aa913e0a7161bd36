#pragma once

#include "Engine/Core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace Engine
{

/// The part of `Event` that does not depend on its arguments.
class EventBase
{
public:
    /// Ends every subscription of the listener.
    void Unsubscribe(const Object* listener);
    bool HasListeners() const;

protected:
    using MethodId = std::array<std::byte, 2 * sizeof(void*)>;
    using Handler = std::function<void(void* arguments)>;

    template <class Method>
    static MethodId Identify(Method method)
    {
        MethodId id{};
        if constexpr (std::is_member_function_pointer_v<Method>)
        {
            static_assert(sizeof(method) <= sizeof(id));
            std::memcpy(id.data(), &method, sizeof(method));
        }
        return id;
    }

    void Add(const Object& listener, MethodId method, Handler handler);
    void Remove(const Object& listener, MethodId method);
    void Dispatch(void* arguments) const;
    /// Whether a dispatch may reach anyone, told without touching the list.
    bool MayHaveListeners() const { return _count != 0; }

private:
    struct Subscription
    {
        Lifetime listener;
        MethodId method;
        Handler handler;
    };

    std::vector<Subscription>& Edit();

    // Copied when changed during a dispatch, which so gets its snapshot without allocating.
    std::shared_ptr<std::vector<Subscription>> _subscriptions;
    size_t _count = 0; ///< Of `_subscriptions`, kept here so that an event nobody hears costs no trip to memory.
};

/// Calls its listeners in subscription order, from a snapshot. A subscription ends with its listener.
template <class... Args>
class Event : public EventBase
{
public:
    /// `handler` is a method of the listener or a lambda; it takes the event's arguments, or none.
    template <class Listener, class Callable>
    void Subscribe(Listener* listener, Callable handler)
    {
        const MethodId id = Identify(handler);
        if constexpr (std::is_member_function_pointer_v<Callable>)
            Add(*listener, id, [=](void* arguments) { Call(handler, arguments, listener); });
        else
            Add(*listener, id, [handler = std::move(handler)](void* arguments) { Call(handler, arguments); });
    }

    using EventBase::Unsubscribe;

    /// Ends the latest subscription of that method.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Object* listener, Method method)
    {
        Remove(*listener, Identify(method));
    }

    void Invoke(Args... args) const
    {
        if (!MayHaveListeners())
            return;
        Arguments arguments(args...);
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Callable, class... Self>
    static void Call(const Callable& handler, void* arguments, Self... self)
    {
        if constexpr (std::is_invocable_v<const Callable&, Self..., Args&...>)
            std::apply([&](Args&... args) { std::invoke(handler, self..., args...); },
                       *static_cast<Arguments*>(arguments));
        else
            std::invoke(handler, self...);
    }
};

} // namespace Engine
