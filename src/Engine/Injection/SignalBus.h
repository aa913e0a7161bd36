#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/OrderedMap.h"

namespace Engine
{

/// Notifications without an owner. The root container binds the one bus; a signal is declared before it is used.
class SignalBus : public Object
{
public:
    template <class Signal>
    void Declare()
    {
        if (_signals.Find(IdOf<Signal>()) == nullptr)
            _signals[IdOf<Signal>()] = std::make_shared<Event<const Signal&>>();
    }

    /// The event to subscribe to.
    template <class Signal>
    Event<const Signal&>& On()
    {
        const auto* event = _signals.Find(IdOf<Signal>());
        if (event == nullptr)
            throw std::logic_error(fmt::format("The signal {} is not declared", TypeName<Signal>));
        return static_cast<Event<const Signal&>&>(**event);
    }

    template <class Signal>
    void Fire(const Signal& signal)
    {
        On<Signal>().Invoke(signal);
    }

private:
    OrderedMap<TypeId, std::shared_ptr<EventBase>> _signals;
};

} // namespace Engine
