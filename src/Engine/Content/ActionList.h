#pragma once

#include "Engine/Content/TypeInfo.h"
#include "Engine/Core/Event.h"

namespace Engine
{

/// The calls that content has written into an `ActionList`.
class AuthoredCalls
{
public:
    /// `passedType` is that of the event's argument, or null.
    void Read(const ContentNode& node, Reader& reader, TypeId passedType);
    void CopyFrom(const AuthoredCalls& other, const Copier& copier);
    void Invoke(const void* passed) const;
    bool empty() const { return _calls.empty(); }

private:
    struct Call
    {
        Ref<Object> target;
        std::shared_ptr<const ActionCall> action;
        bool takesPassed = false;
    };

    static Call ReadCall(const ContentNode& node, Reader& reader, TypeId passedType);

    std::vector<Call> _calls;
};

/// An event that content binds: `onClick: [/Panel GameObject.SetActive true, /Next LevelLoader.LoadLevel]`.
/// An entry is an object path, `Class.Action` and the action's arguments; without them, it receives the event's own.
/// The authored calls run first, in order, then the listeners subscribed in code.
template <class... Argument>
class ActionList : public Event<Argument...>
{
    static_assert(sizeof...(Argument) <= 1);

public:
    void Invoke(Argument... argument) const
    {
        const void* passed{&argument...};
        _calls.Invoke(passed);
        Event<Argument...>::Invoke(argument...);
    }

    void Read(const ContentNode& node, Reader& reader)
    {
        _calls.Read(node, reader, TypeId{IdOf<std::remove_cvref_t<Argument>>()...});
    }

    void CopyFrom(const ActionList& other, const Copier& copier) { _calls.CopyFrom(other._calls, copier); }
    bool empty() const { return _calls.empty(); }

private:
    AuthoredCalls _calls;
};

} // namespace Engine
