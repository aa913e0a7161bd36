/*
 * Keeps an event's subscriptions in a reference-counted list, shared by copies of the event and by
 * dispatches under way. Adding and removing go through Edit, which first makes the list this
 * event's alone and drops dead listeners; removals then end in Trim, so an emptied event holds no
 * list. A dispatch walks the list it started with, whatever happens to the event.
 */
#include "Engine/Core/Event.h"

#include <algorithm>

namespace Engine
{

EventBase::EventBase(const EventBase& other) : _list(other._list)
{
    if (_list != nullptr)
        ++_list->references;
}

EventBase& EventBase::operator=(const EventBase& other)
{
    if (this == &other)
        return *this;
    if (other._list != nullptr)
        ++other._list->references;
    // The new list is counted and in place before the old one is released, since deleting that
    // destroys its handlers and whatever they captured.
    Release(std::exchange(_list, other._list));
    return *this;
}

EventBase& EventBase::operator=(EventBase&& other) noexcept
{
    if (this != &other)
        Release(std::exchange(_list, std::exchange(other._list, nullptr)));
    return *this;
}

void EventBase::List::Erase(size_t index)
{
    if (index == 0)
    {
        if (!others.empty())
        {
            // The next subscription moves into the inline slot, which keeps the order: A, B, C
            // without A becomes B in first and C in others.
            first = std::move(others.front());
            others.erase(others.begin());
        }
        else
            first = {};
    }
    else
        others.erase(others.begin() + static_cast<ptrdiff_t>(index - 1));
    --count;
}

void EventBase::Release(List* list)
{
    if (list != nullptr && --list->references == 0)
        delete list;
}

void EventBase::Unsubscribe(const Object* listener)
{
    if (_list == nullptr)
        return;
    List& list = Edit();
    // Goes backwards, so that an erase shifts only entries already visited.
    for (size_t index = list.count; index-- > 0;)
    {
        if (list.At(index).listener == listener->GetLifetime())
            list.Erase(index);
    }
    Trim();
}

bool EventBase::HasListeners() const
{
    if (_list == nullptr)
        return false;
    // Listeners that are gone stay listed until the next edit, so having a list is not proof
    // enough.
    for (size_t index = 0; index < _list->count; ++index)
    {
        if (_list->At(index).listener.IsAlive())
            return true;
    }
    return false;
}

void EventBase::Add(const Object& listener, MethodId method, Handler handler)
{
    List& list = Edit();
    Subscription entry{std::move(handler), listener.GetLifetime(), method};
    if (list.count == 0)
        list.first = std::move(entry);
    else
        list.others.push_back(std::move(entry));
    ++list.count;
}

void EventBase::Remove(const Object& listener, MethodId method)
{
    if (_list == nullptr)
        return;
    List& list = Edit();
    for (size_t index = list.count; index-- > 0;)
    {
        const Subscription& entry = list.At(index);
        if (entry.listener == listener.GetLifetime() && entry.method == method)
        {
            list.Erase(index);
            break;
        }
    }
    Trim();
}

void EventBase::Dispatch(void* arguments) const
{
    // Nothing below touches `this`: a listener may destroy the event's owner.
    List* list = _list;
    if (list == nullptr)
        return;
    // Held for as long as the dispatch walks it, even if a listener throws.
    class Holding
    {
    public:
        explicit Holding(List* list) : _list(list) { ++_list->references; }
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;
        ~Holding() { Release(_list); }

    private:
        List* _list;
    } const holding(list);
    // Whatever changes the event meanwhile changes a copy, so the count holds.
    for (size_t index = 0; index < list->count; ++index)
    {
        const Subscription& entry = list->At(index);
        // Asked just before each call, since an earlier listener may have destroyed this one. One
        // that was merely unsubscribed meanwhile is still called, as the snapshot keeps it.
        if (entry.listener.IsAlive())
            entry.handler(arguments);
    }
}

EventBase::List& EventBase::Edit()
{
    if (_list == nullptr)
        _list = new List;
    else if (_list->references > 1)
    {
        // The copy starts with one reference and the old list loses one. If the event and one
        // dispatch shared it, its count goes from 2 to 1, and the dispatch frees it at its end.
        auto* copy = new List{.references = 1, .count = _list->count, .first = _list->first, .others = _list->others};
        Release(std::exchange(_list, copy));
    }
    for (size_t index = _list->count; index-- > 0;)
    {
        if (!_list->At(index).listener.IsAlive())
            _list->Erase(index);
    }
    return *_list;
}

void EventBase::Trim()
{
    if (_list != nullptr && _list->count == 0)
        Release(std::exchange(_list, nullptr));
}

} // namespace Engine
