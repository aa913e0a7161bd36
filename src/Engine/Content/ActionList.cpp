/*
 * Turns lines of content into bound calls and runs them. For each line, `ReadCall` splits off the
 * object path and the `Class.Action`, finds the target and its action, and stores both with the
 * arguments already parsed. `CopyFrom` remaps the targets for a copied object, and `Invoke` runs
 * the calls in the order written.
 */
#include "Engine/Content/ActionList.h"

#include "Engine/Content/Type.h"
#include "Engine/Scene/GameObject.h"

namespace Engine
{

namespace
{

/// Cuts the first word off the text.
std::string_view TakeWord(std::string_view& text)
{
    const std::string_view word = text.substr(0, text.find(' '));
    // After the last word `find_first_not_of` gives `npos`; the minimum turns that into the text's
    // length, which leaves the text empty.
    text.remove_prefix(std::min(text.find_first_not_of(' ', word.size()), text.size()));
    return word;
}

/// The named part of an object, or its first component that derives from the named class.
Object* FindActionTarget(GameObject& object, std::string_view className)
{
    if (Object* part = Reader::FindPart(object, className))
        return part;
    for (const auto& component : object.Components())
    {
        if (component->GetTypeInfo().IsNamed(className))
            return component.get();
    }
    return nullptr;
}

} // namespace

void AuthoredCalls::Read(const ContentNode& node, Reader& reader, TypeId passedType)
{
    _calls.clear();
    for (const ContentNode& entry : node.Items())
        _calls.push_back(ReadCall(entry, reader, passedType));
}

void AuthoredCalls::CopyFrom(const AuthoredCalls& other, const Copier& copier)
{
    _calls.clear();
    for (const Call& call : other._calls)
        _calls.push_back({copier.Remap(call.target), call.action->Clone(copier), call.takesPassed});
}

void AuthoredCalls::Invoke(const void* passed) const
{
    for (const Call& call : _calls)
    {
        // A call whose target is empty is passed over, and the rest still run.
        if (call.target)
            call.action->Call(*call.target, call.takesPassed ? passed : nullptr);
    }
}

AuthoredCalls::Call AuthoredCalls::ReadCall(const ContentNode& node, Reader& reader, TypeId passedType)
{
    std::string_view rest = node.AsText();
    GameObject& object = reader.FindObject(TakeWord(rest), node);
    const std::string_view method = TakeWord(rest);
    const size_t dot = method.find('.');
    if (dot == std::string_view::npos)
        node.Fail("expected 'path Class.Action', found '{}'", node.AsText());

    Object* target = FindActionTarget(object, method.substr(0, dot));
    if (target == nullptr)
        node.Fail("'{}' has no {}", object.Path(), method.substr(0, dot));
    const auto* component = dynamic_cast<Component*>(target);
    const TypeInfo& type = component != nullptr ? component->GetTypeInfo() : TypeOf<GameObject>();
    const ActionCall* prototype = type.FindAction(method.substr(dot + 1));
    if (prototype == nullptr)
        node.Fail("{} has no action '{}'", type.name, method.substr(dot + 1));

    // The prototype is shared by every call to this action, so the arguments go into a clone.
    std::unique_ptr<ActionCall> action = prototype->Clone(Copier());
    // Without written arguments the event's own is passed on, if the action takes its type.
    // Otherwise only an action without parameters gets past the count below.
    if (rest.empty() && action->Takes(passedType))
        return {target, std::move(action), true};

    // The last argument takes the rest of the line, so that a text may hold blanks.
    std::vector<ContentNode> arguments;
    while (!rest.empty())
    {
        // For two parameters, `3 Two words` splits into `3` and `Two words`. An action without
        // parameters gets the whole rest as one argument, and so fails the count below.
        const bool isLast = arguments.size() + 1 >= action->ParameterCount();
        arguments.push_back(node.WithText(isLast ? std::exchange(rest, {}) : TakeWord(rest)));
    }
    if (arguments.size() != action->ParameterCount())
        node.Fail("'{}' takes {} argument(s)", method, action->ParameterCount());
    action->ReadArguments(arguments, reader);
    return {target, std::move(action), false};
}

} // namespace Engine
