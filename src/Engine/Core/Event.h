#pragma once

#include "Engine/Core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace Engine
{

/// The part of `Event` that does not depend on its arguments. Events belong to the main thread.
class EventBase
{
public:
    EventBase() = default;
    /// A copy hears what the original hears until either changes.
    EventBase(const EventBase& other);
    EventBase(EventBase&& other) noexcept : _list(std::exchange(other._list, nullptr)) {}
    EventBase& operator=(const EventBase& other);
    EventBase& operator=(EventBase&& other) noexcept;
    ~EventBase() { Release(_list); }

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
    bool MayHaveListeners() const { return _list != nullptr; }

private:
    struct Subscription
    {
        // What a dispatch reads comes first.
        Handler handler;
        Lifetime listener;
        MethodId method;
    };

    /// Shared by copies of the event and by the dispatches under way, each of which counts as a reference, and copied
    /// when changed while shared: so a dispatch keeps its snapshot without allocating. The first subscription lies in
    /// the list itself, which is all that a dispatch to a single listener touches.
    struct alignas(64) List
    {
        Subscription& At(size_t index) { return index == 0 ? first : others[index - 1]; }
        void Erase(size_t index);

        uint32_t references = 1;
        uint32_t count = 0;
        Subscription first;
        std::vector<Subscription> others;
    };

    static void Release(List* list);
    /// The list, of this event alone, without the subscriptions of listeners that are gone.
    List& Edit();
    /// Lets go of a list that holds nothing.
    void Trim();

    List* _list = nullptr; ///< None while nobody is subscribed.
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
