/*
 * Picks at compile time, from a field's C++ type, how to read it from a content node, copy it and
 * tell whether it is empty. `ReadValue` and `CopyValue` call themselves for the parts of lists,
 * maps and optionals, and hand described classes to their type info. `CodecOf` puts the three
 * functions behind `void` pointers, for callers that do not know the type.
 */
#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Copier.h"
#include "Engine/Content/Reader.h"
#include "Engine/Core/OrderedMap.h"

#include <optional>

// How each kind of field is read from content and copied. A class of its own kind offers
// `void Read(const ContentNode&, Reader&)` and, if it holds references, `void CopyFrom(const T&, const Copier&)`.
namespace Engine
{

namespace Detail
{

template <class T, template <class...> class Family>
inline constexpr bool IsOneOf = false;

// Matches templates that have type parameters only: `std::vector<int>` is one of `std::vector`,
// but `const std::vector<int>` is not.
template <template <class...> class Family, class... Arguments>
inline constexpr bool IsOneOf<Family<Arguments...>, Family> = true;

template <class T>
concept OwningPointer = IsOneOf<T, std::shared_ptr> || IsOneOf<T, std::unique_ptr>;

// A class that merely inherits `Describe` counts too.
template <class T>
concept Described = requires { &T::Describe; };

template <class Pointer>
void Own(Pointer& pointer, std::unique_ptr<Object> object)
{
    // The cast starts from `Object`, so the element type may be an interface that does not derive
    // from it. A null object leaves the pointer empty.
    pointer = Pointer(dynamic_cast<typename Pointer::element_type*>(object.release()));
}

} // namespace Detail

// The first branch that fits wins, so a class's own `Read` goes before all else. The null test
// runs at run time and stands in the middle: the kinds after it, such as references, optionals and
// pointers, become empty on a null node, while those before it must deal with null themselves.
template <class T>
void ReadValue(T& value, const ContentNode& node, Reader& reader)
{
    using Detail::IsOneOf;

    if constexpr (requires { value.Read(node, reader); })
        value.Read(node, reader);
    else if constexpr (std::is_same_v<T, bool>)
        value = node.AsBool();
    else if constexpr (std::is_same_v<T, int>)
        value = node.AsInt();
    else if constexpr (std::is_floating_point_v<T>)
        value = node.AsFloat();
    else if constexpr (std::is_same_v<T, std::string>)
        value = node.AsText();
    else if constexpr (std::is_enum_v<T>)
        value = static_cast<T>(Reader::ReadEnum(node, EnumNames<T>));
    else if constexpr (std::is_same_v<T, Color>)
        value = reader.ReadColor(node);
    else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4>)
    {
        std::array<float, T::length()> numbers{};
        Reader::ReadFloats(node, numbers);
        for (int axis = 0; axis < T::length(); ++axis)
            value[axis] = numbers[axis];
    }
    else if constexpr (std::is_same_v<T, Quaternion>)
    {
        Vector3 degrees;
        ReadValue(degrees, node, reader);
        value = Euler(degrees);
    }
    else if constexpr (IsOneOf<T, std::vector>)
    {
        value.clear();
        value.resize(node.Items().size());
        for (size_t index = 0; index < value.size(); ++index)
            ReadValue(value[index], node.Items()[index], reader);
    }
    else if constexpr (IsOneOf<T, OrderedMap>)
    {
        // Old entries stay: reading `{b: 3}` over `{a: 1, b: 2}` keeps `a` at 1 and sets `b` to 3.
        // A list, by contrast, is replaced whole.
        for (const ContentNode& entry : node.Entries())
        {
            decltype(value.begin()->first) key{};
            ReadValue(key, entry.WithText(entry.Key()), reader);
            ReadValue(value[key], entry, reader);
        }
    }
    else if constexpr (Detail::Described<T>)
        TypeOf<T>().Read(&value, node, reader);
    else if (node.IsNull())
        value = {};
    else if constexpr (IsOneOf<T, std::optional>)
        ReadValue(value ? *value : value.emplace(), node, reader);
    else if constexpr (IsOneOf<T, Ref>)
    {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        value = dynamic_cast<Target*>(&reader.FindTarget(node, &Reader::IsA<Target>, IdOf<Target>()));
    }
    else if constexpr (Detail::OwningPointer<T>)
    {
        using Target = typename T::element_type;
        // The element type may be const, hence the `const_cast`. Only a returned object replaces
        // the held one; otherwise the pointer keeps what it had.
        auto* current = const_cast<Object*>(dynamic_cast<const Object*>(value.get()));
        if (auto object = reader.ReadPolymorphic(node, current, &Reader::IsA<Target>, IdOf<Target>()))
            Detail::Own(value, std::move(object));
    }
    else
    {
        // Only types that no branch above takes get here, so an unsupported field stops the build
        // instead of failing at load.
        static_assert(std::is_convertible_v<T, const Asset*>, "A field of this type cannot be authored");
        value = static_cast<T>(&reader.ReadAsset(node, TypeOf<std::remove_cv_t<std::remove_pointer_t<T>>>()));
    }
}

// Objects behind owning pointers are cloned, even shared ones, and references go through `Remap`.
// Asset pointers fall to the last branch, so the copy uses the same asset.
template <class T>
void CopyValue(const T& from, T& to, const Copier& copier)
{
    using Detail::IsOneOf;

    if constexpr (requires { to.CopyFrom(from, copier); })
        to.CopyFrom(from, copier);
    else if constexpr (IsOneOf<T, Ref>)
        to = copier.Remap(from);
    else if constexpr (IsOneOf<T, std::vector>)
    {
        to.clear();
        to.resize(from.size());
        for (size_t index = 0; index < from.size(); ++index)
            CopyValue(from[index], to[index], copier);
    }
    else if constexpr (IsOneOf<T, OrderedMap>)
    {
        // Unlike reading, copying drops the old entries.
        to.clear();
        for (const auto& entry : from)
        {
            decltype(entry.first) key{};
            CopyValue(entry.first, key, copier);
            CopyValue(entry.second, to[key], copier);
        }
    }
    else if constexpr (IsOneOf<T, std::optional>)
    {
        to.reset();
        if (from)
            CopyValue(*from, to.emplace(), copier);
    }
    else if constexpr (Detail::OwningPointer<T>)
        Detail::Own(to, from ? copier.Clone(dynamic_cast<const Object&>(*from)) : nullptr);
    else if constexpr (Detail::Described<T>)
        TypeOf<T>().Copy(&from, &to, copier);
    else
        to = from;
}

// Numbers, flags and enums are never empty, so an authored 0 or false counts as a value; a null
// pointer or a list without items does not.
template <class T>
bool IsEmptyValue(const T& value)
{
    if constexpr (requires { value.IsSet(); })
        return !value.IsSet();
    else if constexpr (requires { value.empty(); })
        return value.empty();
    else if constexpr (std::is_pointer_v<T> || (std::is_class_v<T> && std::is_constructible_v<bool, const T&>))
        return !value;
    else
        return false;
}

// The pointers must point to exactly a `T`, since `static_cast` checks nothing here.
template <class T>
inline constexpr ValueCodec CodecOf = {IdOf<T>(), [](void* value, const ContentNode& node, Reader& reader)
                                       { ReadValue(*static_cast<T*>(value), node, reader); },
                                       [](const void* from, void* to, const Copier& copier)
                                       { CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), copier); },
                                       [](const void* value) { return IsEmptyValue(*static_cast<const T*>(value)); }};

} // namespace Engine
