#pragma once

#include "Engine/Content/Codec.h"
#include "Engine/Injection/Container.h"

#include <cstring>

namespace Engine
{

namespace Detail
{

template <class T, class Method, class... Parameters>
class MethodCall final : public ActionCall
{
public:
    explicit MethodCall(Method method) : _method(method) {}

    size_t ParameterCount() const override { return sizeof...(Parameters); }

    bool Takes([[maybe_unused]] TypeId type) const override
    {
        return sizeof...(Parameters) == 1 && ((IdOf<Parameters>() == type) && ...);
    }

    void ReadArguments(const std::vector<ContentNode>& nodes, Reader& reader) override
    {
        [[maybe_unused]] size_t next = 0;
        std::apply([&](auto&... argument) { (ReadValue(argument, nodes[next++], reader), ...); }, _arguments);
    }

    std::unique_ptr<ActionCall> Clone(const Copier& copier) const override
    {
        auto copy = std::make_unique<MethodCall>(_method);
        [&]<size_t... Index>(std::index_sequence<Index...>)
        {
            (CopyValue(std::get<Index>(_arguments), std::get<Index>(copy->_arguments), copier), ...);
        }(std::index_sequence_for<Parameters...>());
        return copy;
    }

    void Call(Object& target, const void* passed) const override
    {
        const auto call = [&](const Parameters&... argument) { (static_cast<T&>(target).*_method)(argument...); };
        if (passed != nullptr)
            call(*static_cast<const Parameters*>(passed)...);
        else
            std::apply(call, _arguments);
    }

private:
    Method _method;
    std::tuple<Parameters...> _arguments;
};

template <class Owner, class Member>
Owner* OwnerOf(Member Owner::*);

template <class Described>
Described* DescribedBy(void (*)(Type<Described>&));

} // namespace Detail

/// Given to a class's `static void Describe(Type<T>&)`, where it lists its authored fields and callable actions once,
/// for loading, copying and checking. A class that adds neither inherits the description of its base.
template <class T>
class Type
{
public:
    /// Needed for a base with fields, actions or a `Construct` of its own; `Component` and `Asset` go without saying.
    template <class Parent>
    Type& Base()
    {
        _info.base = &TypeOf<Parent>();
        _info.toBase = [](void* object) -> void* { return static_cast<Parent*>(static_cast<T*>(object)); };
        if (_info.folder.empty())
            Folder(_info.base->folder, _info.base->extension);
        return *this;
    }

    /// The name in content, for a class whose own is taken by one of another namespace.
    Type& Name(std::string_view name)
    {
        _info.name = name;
        return *this;
    }

    /// Where assets of this class live under `content/`; with an extension, each is a file of that format.
    Type& Folder(std::string_view folder, std::string_view extension = {})
    {
        _info.folder = folder;
        _info.extension = extension;
        return *this;
    }

    template <class Owner, class Value>
    Type& Field(std::string_view name, Value Owner::* member, FieldNeed need = Optional)
    {
        FieldInfo field{name, need, &CodecOf<Value>, {}, &Locate<Owner, Value>};
        static_assert(sizeof(member) == sizeof(field.member));
        std::memcpy(field.member.data(), &member, sizeof(member));
        _info.fields.push_back(field);
        return *this;
    }

    /// Lets event lists call the method. Its parameters are of types that a field may have.
    template <class Owner, class Result, class... Parameters>
    Type& Action(std::string_view name, Result (Owner::*method)(Parameters...))
    {
        return AddAction<Parameters...>(name, method);
    }

    template <class Owner, class Result, class... Parameters>
    Type& Action(std::string_view name, Result (Owner::*method)(Parameters...) const)
    {
        return AddAction<Parameters...>(name, method);
    }

    /// A rule that loaded content must meet; `problem` is the error when it does not.
    Type& Check(bool (*holds)(const T&), std::string_view problem)
    {
        _info.rules.push_back({[holds](const void* object) { return holds(*static_cast<const T*>(object)); }, problem});
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    Type()
    {
        _info.name = Detail::Unqualified(TypeName<T>);
        _info.cppType = &typeid(T);
        if constexpr (std::is_convertible_v<T*, Object*> && std::is_default_constructible_v<T>)
            _info.create = [] { return std::unique_ptr<Object>(new T()); };

        if constexpr (requires { T::Describe(*this); })
            T::Describe(*this);
        else if constexpr (Detail::Described<T>)
            Base<std::remove_pointer_t<decltype(Detail::DescribedBy(&T::Describe))>>();

        if constexpr (requires { requires !std::is_same_v<typename T::RootClass, T>; })
        {
            if (_info.base == nullptr)
                Base<typename T::RootClass>();
        }

        if constexpr (requires { &T::Construct; })
        {
            // An inherited `Construct` is left to the base that has it.
            bool inBase = false;
            if constexpr (!std::is_same_v<decltype(Detail::OwnerOf(&T::Construct)), T*>)
            {
                for (const TypeInfo* base = _info.base; base != nullptr; base = base->base)
                    inBase = inBase || base->construct != nullptr;
            }
            if (!inBase)
                _info.construct = [](void* object, Container& from)
                { from.Call(*static_cast<T*>(object), &T::Construct); };
        }
    }

    template <class Owner, class Value>
    static void* Locate(void* object, const FieldInfo& field)
    {
        Value Owner::* member = nullptr;
        std::memcpy(&member, field.member.data(), sizeof(member));
        return &(static_cast<T*>(object)->*member);
    }

    template <class... Parameters, class Method>
    Type& AddAction(std::string_view name, Method method)
    {
        _info.actions.emplace_back(name, new Detail::MethodCall<T, Method, std::remove_cvref_t<Parameters>...>(method));
        return *this;
    }

    TypeInfo _info;
};

template <class T>
const TypeInfo& TypeOf()
{
    static const Type<T> type;
    return type._info;
}

} // namespace Engine
