#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Engine
{

class Container;

/// A dependency that is not bound, is bound twice or needs itself. The message names the chain that led to it.
class DependencyError : public FatalError
{
public:
    using FatalError::FatalError;
};

namespace Detail
{

struct Binding
{
    TypeId type = nullptr;
    std::shared_ptr<Object> (*create)(Container&) = nullptr;
    Ref<Object> instance;
    bool nonLazy = false;
    bool creating = false;
};

template <class T>
inline constexpr bool IsDependencyList = false;

template <class T>
inline constexpr bool IsDependencyList<std::vector<T*>> = true;

} // namespace Detail

/// Makes and hands out the services. Every binding is a single instance, and every bound class is an `Object`.
///
/// A class asks for what it needs in its constructor or in a public method `Construct`. A parameter is `T&`, or
/// `std::vector<T*>` for every binding of `T`, or `Container&`. Services outlive their users, who keep a plain pointer
/// or reference; an injected scene component is kept by `Ref`.
class Container : public Object
{
public:
    template <class T>
    class Binder
    {
    public:
        Binder(Container& container, Detail::Binding& binding) : _container(container), _binding(binding) { As<T>(); }

        /// Binds the same instance under these interfaces too.
        template <class... Interfaces>
        Binder& As()
        {
            (_container._keys.push_back({IdOf<Interfaces>(), &_binding, &Cast<Interfaces>}), ...);
            return *this;
        }

        /// Has the instance made when the container starts, rather than on first use.
        Binder& NonLazy()
        {
            _binding.nonLazy = true;
            return *this;
        }

    private:
        template <class Interface>
        static void* Cast(Object& object)
        {
            return static_cast<Interface*>(&static_cast<T&>(object));
        }

        Container& _container;
        Detail::Binding& _binding;
    };

    /// What is not bound here is looked for in the parent.
    explicit Container(Container* parent = nullptr);
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// The container makes, injects and owns the instance.
    template <class T>
    Binder<T> Bind()
    {
        return {*this, AddBinding(IdOf<T>(), &Create<T>, nullptr)};
    }

    /// Binds an object that exists already. Only a scene component is injected unasked.
    template <class T>
    Binder<T> BindInstance(T& instance)
    {
        return {*this, AddBinding(IdOf<T>(), nullptr, &instance)};
    }

    /// The same, and the container owns the object.
    template <class T>
    Binder<T> BindOwned(std::shared_ptr<T> instance)
    {
        _owned.push_back(instance);
        return BindInstance(*instance);
    }

    template <class T>
    T& Resolve()
    {
        return *static_cast<T*>(ResolveOne(IdOf<T>(), true));
    }

    template <class T>
    T* TryResolve()
    {
        return static_cast<T*>(ResolveOne(IdOf<T>(), false));
    }

    /// In binding order, a parent's first.
    template <class T>
    std::vector<T*> ResolveAll()
    {
        std::vector<T*> all;
        for (void* instance : ResolveEvery(IdOf<T>()))
            all.push_back(static_cast<T*>(instance));
        return all;
    }

    /// Calls the `Construct` methods of a registered class, its bases' first.
    void Inject(Object& object);

    template <class Interface>
        requires(!std::is_convertible_v<Interface*, Object*>)
    void Inject(Interface& object)
    {
        Inject(dynamic_cast<Object&>(object));
    }

    /// Makes the non-lazy instances, in binding order.
    void Start();

    /// Calls a method with its parameters resolved from left to right.
    template <class T, class Owner, class... Parameters>
    void Call(T& object, void (Owner::*method)(Parameters...))
    {
        std::tuple<decltype(Argument<Parameters>())...> arguments{Argument<Parameters>()...};
        std::apply([&](auto&... argument) { (object.*method)(argument...); }, arguments);
    }

private:
    struct Key
    {
        TypeId type;
        Detail::Binding* binding;
        void* (*cast)(Object&);
    };

    /// Converts to whatever a constructor of `Target` asks for.
    template <class Target>
    struct AnyDependency
    {
        template <class T>
            requires(!std::is_same_v<std::remove_cv_t<T>, Target> && !Detail::IsDependencyList<std::remove_cv_t<T>>)
        operator T&() const
        {
            return container->Argument<T&>();
        }

        template <class T>
        operator std::vector<T*>() const
        {
            return container->ResolveAll<T>();
        }

        Container* container;
    };

    template <class Parameter>
    decltype(auto) Argument()
    {
        using T = std::remove_cvref_t<Parameter>;
        if constexpr (Detail::IsDependencyList<T>)
            return ResolveAll<std::remove_pointer_t<typename T::value_type>>();
        else
            return Resolve<T>();
    }

    template <class T, class... Dependencies>
    static std::shared_ptr<Object> Create(Container& container)
    {
        static_assert(sizeof...(Dependencies) <= 10, "No public constructor takes only dependencies");
        if constexpr (std::is_constructible_v<T, Dependencies...>)
        {
            // Braces fix the order in which the dependencies are made.
            std::shared_ptr<T> instance(new T{Dependencies{&container}...});
            if constexpr (requires { &T::Construct; })
                container.Call(*instance, &T::Construct);
            return instance;
        }
        else
        {
            return Create<T, Dependencies..., AnyDependency<T>>(container);
        }
    }

    Detail::Binding& AddBinding(TypeId type, std::shared_ptr<Object> (*create)(Container&), Object* instance);
    void* ResolveOne(TypeId type, bool required);
    std::vector<void*> ResolveEvery(TypeId type);
    Object& InstanceOf(Detail::Binding& binding);
    [[noreturn]] void Fail(TypeId type, std::string_view problem) const;

    Container* _parent;
    std::vector<std::unique_ptr<Detail::Binding>> _bindings;
    std::vector<Key> _keys;
    std::vector<std::shared_ptr<Object>> _owned;
    /// The classes being made or injected, outermost first; shared with the parent.
    std::shared_ptr<std::vector<std::string_view>> _chain;
};

} // namespace Engine
