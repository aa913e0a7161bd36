#include "Engine/Core/Event.h"

#include <algorithm>

namespace Engine
{

void EventBase::Unsubscribe(const Object* listener)
{
    if (!_subscriptions)
        return;
    std::erase_if(Edit(), [&](const Subscription& entry) { return entry.listener == listener->GetLifetime(); });
    _count = _subscriptions->size();
}

bool EventBase::HasListeners() const
{
    return _subscriptions &&
           std::ranges::any_of(*_subscriptions, [](const Subscription& entry) { return entry.listener.IsAlive(); });
}

void EventBase::Add(const Object& listener, MethodId method, Handler handler)
{
    Edit().push_back({listener.GetLifetime(), method, std::move(handler)});
    _count = _subscriptions->size();
}

void EventBase::Remove(const Object& listener, MethodId method)
{
    if (!_subscriptions)
        return;
    std::vector<Subscription>& entries = Edit();
    const auto latest = std::find_if(entries.rbegin(), entries.rend(), [&](const Subscription& entry)
                                     { return entry.listener == listener.GetLifetime() && entry.method == method; });
    if (latest != entries.rend())
        entries.erase(std::next(latest).base());
    _count = entries.size();
}

void EventBase::Dispatch(void* arguments) const
{
    // Nothing below touches `this`: a listener may destroy the event's owner.
    if (!_subscriptions || _subscriptions->empty())
        return;
    const auto snapshot = _subscriptions;
    for (const Subscription& entry : *snapshot)
    {
        if (entry.listener.IsAlive())
            entry.handler(arguments);
    }
}

std::vector<EventBase::Subscription>& EventBase::Edit()
{
    if (!_subscriptions)
        _subscriptions = std::make_shared<std::vector<Subscription>>();
    else if (_subscriptions.use_count() > 1)
        _subscriptions = std::make_shared<std::vector<Subscription>>(*_subscriptions);
    std::erase_if(*_subscriptions, [](const Subscription& entry) { return !entry.listener.IsAlive(); });
    return *_subscriptions;
}

} // namespace Engine
