#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine
{

/// Text that is not JSON, or a value that is not of the kind asked for.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their members in order. A small record is written and read like this:
///
///     Json::Object({{"level", _level}}).ToText();
///     _level = Json::Parse(text)["level"].IntOr(0);
class Json
{
public:
    using Member = std::pair<std::string, Json>;

    /// Null.
    Json() = default;
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const std::vector<std::string>& texts);

    static Json Object(std::vector<Member> members = {});
    static Json Array();

    /// Throws `JsonError` for anything but one well-formed value in UTF-8, nested to a sane depth.
    static Json Parse(std::string_view text);
    /// Without blanks. Bytes that are not UTF-8 are replaced, and a number that is not finite becomes null.
    std::string ToText() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsObject() const { return std::holds_alternative<std::vector<Member>>(_value); }

    /// Null for a member that is absent, and for a value that is no object.
    const Json& operator[](std::string_view key) const;
    /// Replaces a member where it stands, or appends it.
    void Set(std::string_view key, Json value);
    /// Appends to an array.
    void Add(Json item);

    // Forgiving reads: a value of another kind, or out of range, gives the fallback.
    int IntOr(int fallback) const;
    float FloatOr(float fallback) const;
    std::string TextOr(std::string_view fallback = {}) const;

    // Strict reads: null gives false, 0 or nothing; a value of another kind, or out of range, throws `JsonError`.
    bool AsBool() const;
    int AsInt() const;
    std::string AsText() const;
    std::vector<std::string> AsTexts() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

private:
    friend class JsonWriter;

    template <class T>
    const T& Expect(const char* kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<Json>, std::vector<Member>> _value;
};

} // namespace Engine
