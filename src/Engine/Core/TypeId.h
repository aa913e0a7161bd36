#pragma once

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine
{

namespace Detail
{

/// Cuts the template argument out of a function signature as Clang and GCC spell it.
constexpr std::string_view TemplateArgument(std::string_view signature)
{
    const size_t start = signature.find("= ") + 2;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

constexpr std::string_view Unqualified(std::string_view name)
{
    const size_t scope = name.substr(0, name.find('<')).rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

template <class T>
constexpr std::string_view SpellType()
{
    return TemplateArgument(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr std::string_view SpellEnumerator()
{
    // A value without a name is spelled as a cast.
    const std::string_view spelling = Unqualified(TemplateArgument(__PRETTY_FUNCTION__));
    return spelling.find(')') == std::string_view::npos ? spelling : std::string_view();
}

template <class Enum, int... Values>
constexpr auto SpellEnumerators(std::integer_sequence<int, Values...>)
{
    return std::array{SpellEnumerator<static_cast<Enum>(Values)>()...};
}

} // namespace Detail

/// The name of a type with its namespace. Unlike `typeid` it needs no more than a forward declaration.
template <class T>
inline constexpr std::string_view TypeName = Detail::SpellType<T>();

/// Identifies a type; points at its name.
using TypeId = const std::string_view*;

template <class T>
constexpr TypeId IdOf()
{
    return &TypeName<std::remove_cv_t<T>>;
}

/// The names of the values 0 to 31 of an `enum class`; empty where it has no such value.
template <class Enum>
inline constexpr auto EnumNames = Detail::SpellEnumerators<Enum>(std::make_integer_sequence<int, 32>());

template <class Enum>
    requires std::is_enum_v<Enum>
constexpr std::string_view NameOf(Enum value)
{
    return EnumNames<Enum>.at(static_cast<size_t>(value));
}

} // namespace Engine
