#pragma once

#include "Engine/Core/Log.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

/// Broken content. The message begins with file and line.
class ContentError : public FatalError
{
public:
    using FatalError::FatalError;
};

/// A value of a parsed content file, which knows where it was written. Asking it for the wrong kind fails there.
class ContentNode
{
public:
    /// Parses YAML; `file` is the name that errors give.
    static ContentNode Parse(const std::string& text, const std::string& file);

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    /// The class that a YAML tag names, or empty.
    const std::string& Tag() const { return _tag; }
    /// The key under which this value stands in a map.
    const std::string& Key() const { return _key; }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// A null value is an empty list and an empty map.
    std::span<const ContentNode> Items() const;
    std::span<const ContentNode> Entries() const;
    const ContentNode* Find(std::string_view key) const;

    /// Another scalar at the same place, for reading a key or a part of a text.
    ContentNode WithText(std::string_view text) const;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const
    {
        Throw(fmt::vformat(format, fmt::make_format_args(args...)));
    }

private:
    friend class ContentParser;

    enum class Kind
    {
        Null,
        Scalar,
        List,
        Map
    };

    [[noreturn]] void Throw(std::string_view problem) const;
    [[noreturn]] void Expected(std::string_view kind) const;

    Kind _kind = Kind::Null;
    int _line = 1;
    std::shared_ptr<const std::string> _file;
    std::string _key;
    std::string _tag;
    std::string _text;
    std::vector<ContentNode> _children;
};

} // namespace Engine
