/*
 * Turns a type into an instance by searching the keys here and then the parent's. Both ResolveOne
 * and ResolveEvery go through InstanceOf, which makes an instance on first use and injects scene
 * components. Making one may call back into the container for its dependencies. The names of what
 * is under way sit on a chain shared with the parent, from which Fail builds its message.
 */
#include "Engine/Injection/Container.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/Component.h"

namespace Engine
{

namespace
{

// Holds a name on the chain for one scope, so that it comes off even when an exception passes.
class ChainLink
{
public:
    ChainLink(std::vector<std::string_view>& chain, std::string_view name) : _chain(chain) { chain.push_back(name); }
    ~ChainLink() { _chain.pop_back(); }

private:
    std::vector<std::string_view>& _chain;
};

} // namespace

Container::Container(Container* parent)
    : _parent(parent), _chain(parent != nullptr ? parent->_chain : std::make_shared<std::vector<std::string_view>>())
{
    // Whoever asks for a container gets this one, not the parent.
    BindInstance(*this);
}

Container::~Container()
{
    // Each goes before what it was made from.
    while (!_owned.empty())
        _owned.pop_back();
}

void Container::Inject(Object& object)
{
    auto* component = dynamic_cast<Component*>(&object);
    // The mark is set before the work, so components that need each other do not recurse forever.
    if (component != nullptr && std::exchange(component->_injected, true))
        return;
    const TypeInfo& type = component != nullptr ? component->GetTypeInfo() : GetSystem<TypeRegistry>().Of(object);
    const ChainLink link(*_chain, type.name);
    type.Inject(dynamic_cast<void*>(&object), *this);
}

void Container::Start()
{
    for (size_t index = 0; index < _bindings.size(); ++index) // NOLINT(modernize-loop-convert): it may grow
    {
        if (_bindings[index]->nonLazy)
            InstanceOf(*_bindings[index]);
    }
}

Detail::Binding& Container::AddBinding(TypeId type, std::shared_ptr<Object> (*create)(Container&), Object* instance)
{
    return *_bindings.emplace_back(std::make_unique<Detail::Binding>(type, create, instance));
}

void* Container::ResolveOne(TypeId type, bool required)
{
    // A double binding fails even where the type is optional. A single one here hides the
    // parent's.
    const auto count = std::ranges::count(_keys, type, &Key::type);
    if (count > 1)
        Fail(type, "is bound more than once");
    if (count == 1)
    {
        // Copied, because making the instance may add bindings and move the keys in memory.
        const Key key = *std::ranges::find(_keys, type, &Key::type);
        return key.cast(InstanceOf(*key.binding));
    }
    if (_parent != nullptr)
        return _parent->ResolveOne(type, required);
    if (required)
        Fail(type, "is not bound");
    return nullptr;
}

std::vector<void*> Container::ResolveEvery(TypeId type)
{
    std::vector<void*> all = _parent != nullptr ? _parent->ResolveEvery(type) : std::vector<void*>();
    for (const Key& key : std::vector(_keys))
    {
        if (key.type == type)
            all.push_back(key.cast(InstanceOf(*key.binding)));
    }
    return all;
}

Object& Container::InstanceOf(Detail::Binding& binding)
{
    if (binding.create != nullptr && !binding.instance)
    {
        // If A needs B and B needs A, the second request for A ends here, with the chain A -> B ->
        // A.
        if (std::exchange(binding.creating, true))
            Fail(binding.type, "depends on itself");
        const ChainLink link(*_chain, *binding.type);
        try
        {
            std::shared_ptr<Object> instance = binding.create(*this);
            // Stored only once complete, hence after its dependencies; the destructor relies on
            // that order.
            binding.instance = _owned.emplace_back(std::move(instance)).get();
        }
        catch (...)
        {
            // Otherwise a later attempt would be reported as a cycle.
            binding.creating = false;
            throw;
        }
    }
    // Whoever receives a scene component may use it at once, wherever the two stand in the scene.
    if (auto* component = dynamic_cast<Component*>(&*binding.instance))
        Inject(*component);
    return *binding.instance;
}

void Container::Fail(TypeId type, std::string_view problem) const
{
    std::string chain;
    for (const std::string_view link : *_chain)
        chain += fmt::format("{} -> ", link);
    throw DependencyError(fmt::format("{} {}: {}{}", *type, problem, chain, *type));
}

} // namespace Engine
