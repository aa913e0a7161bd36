/*
 * Turns JSON text into a tree of `Json` values and back, leaving the lexing and printing to
 * nlohmann's library. On reading, `JsonBuilder` gathers the parser's events on a stack of open
 * containers; on writing, `JsonWriter` walks the tree and rebuilds it as an `ordered_json` to
 * dump. A value is a single variant, so the reads differ mainly in how they treat another
 * alternative: the `Or` reads return a fallback, while the `As` reads go through `Expect`, which
 * throws.
 */
#include "Engine/Storage/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

namespace Engine
{

/// Receives the parser's events. Building from them lets a deep text be refused before anything recurses over it.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::ordered_json>
{
public:
    Json TakeResult() { return std::move(_root); }

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }

    bool number_unsigned(uint64_t value) override
    {
        // The parser reports whole numbers without a minus sign here. Up to 9223372036854775807
        // they stay exact as `int64_t`; from 9223372036854775808 on they become a `double`, which
        // may round.
        return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
    }

    bool key(std::string& name) override
    {
        // Parks the name on the innermost open object until `Put` receives the value that belongs
        // under it.
        _open.back().first = std::move(name);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::ordered_json::exception&) override
    {
        // Throwing ends the parse at once, which is why `Parse` need not look at what `sax_parse`
        // returns.
        throw JsonError(fmt::format("not JSON at byte {}", position));
    }

private:
    static constexpr size_t MaxDepth = 32;

    bool Open(Json container)
    {
        // 32 containers may be open at once and the 33rd throws, so `JsonWriter` recurses over a
        // parsed tree to a bounded depth.
        if (_open.size() == MaxDepth)
            throw JsonError("nested too deeply");
        _open.emplace_back("", std::move(container));
        return true;
    }

    bool Close()
    {
        // The container must leave the stack before `Put` runs, as `Put` adds to whatever is on
        // top: by then that is the parent, or nothing if this was the root.
        Json container = std::move(_open.back().second);
        _open.pop_back();
        return Put(std::move(container));
    }

    // Stores a finished value in the innermost open container, or as the root when none is open. A
    // repeated key replaces the earlier value in its old place: {"a":1,"b":2,"a":3} gives a = 3,
    // then b = 2.
    bool Put(Json value)
    {
        if (_open.empty())
            _root = std::move(value);
        else if (auto& [pendingKey, container] = _open.back(); container.IsObject())
            container.Set(pendingKey, std::move(value));
        else
            container.Add(std::move(value));
        return true;
    }

    Json _root;
    /// The containers not yet closed, each with the key that its next value goes under.
    std::vector<Json::Member> _open;
};

class JsonWriter
{
public:
    using Written = nlohmann::ordered_json;

    // Dispatches on the alternative held; arrays and objects call back here for each child. The
    // template below takes the bool, the numbers and the string.
    Written operator()(const Json& json) const { return std::visit(*this, json._value); }
    Written operator()(std::monostate) const { return nullptr; }

    template <class Scalar>
    Written operator()(const Scalar& value) const
    {
        return value;
    }

    Written operator()(const std::vector<Json>& items) const
    {
        Written array = Written::array();
        for (const Json& item : items)
            array.push_back((*this)(item));
        return array;
    }

    Written operator()(const std::vector<Json::Member>& members) const
    {
        Written object = Written::object();
        for (const auto& [key, value] : members)
            object[key] = (*this)(value);
        return object;
    }
};

Json::Json(bool value) : _value(value)
{
}
// Widened so that whole numbers have one representation, the one that `IntOr` and `AsInt` look
// for.
Json::Json(int value) : _value(int64_t{value})
{
}
Json::Json(int64_t value) : _value(value)
{
}
Json::Json(double value) : _value(value)
{
}
Json::Json(std::string value) : _value(std::move(value))
{
}
Json::Json(std::string_view value) : _value(std::string(value))
{
}
// Without this overload a string literal would become a bool, since a pointer converts to bool
// ahead of any class type.
Json::Json(const char* value) : _value(std::string(value))
{
}
Json::Json(const std::vector<std::string>& texts) : _value(std::vector<Json>(texts.begin(), texts.end()))
{
}

Json Json::Object(std::vector<Member> members)
{
    Json object;
    object._value = std::move(members);
    return object;
}

Json Json::Array()
{
    Json array;
    // An empty vector, not the default null, is what lets `Add` work on a new array.
    array._value = std::vector<Json>();
    return array;
}

Json Json::Parse(std::string_view text)
{
    // The parser would take a zero byte for the end and overlook what follows.
    if (text.find('\0') != std::string_view::npos)
        throw JsonError("not text");
    JsonBuilder builder;
    nlohmann::ordered_json::sax_parse(text, &builder);
    return builder.TakeResult();
}

std::string Json::ToText() const
{
    // With the library's default handler, a byte that is not UTF-8 would make `dump` throw an
    // exception that is not a `JsonError`.
    return JsonWriter()(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

const Json& Json::operator[](std::string_view key) const
{
    // Static, so the returned reference stays valid and lookups can be chained through members
    // that are absent.
    static const Json absent;
    if (!IsObject())
        return absent;
    const auto member = std::ranges::find(Members(), key, &Member::first);
    return member != Members().end() ? member->second : absent;
}

void Json::Set(std::string_view key, Json value)
{
    // Throws `std::bad_variant_access` unless this is an object; null does not turn into one.
    // Appending may move the members, so references from `operator[]` do not outlast it.
    auto& members = std::get<std::vector<Member>>(_value);
    if (const auto member = std::ranges::find(members, key, &Member::first); member != members.end())
        member->second = std::move(value);
    else
        members.emplace_back(key, std::move(value));
}

void Json::Add(Json item)
{
    std::get<std::vector<Json>>(_value).push_back(std::move(item));
}

int Json::IntOr(int fallback) const
{
    const int64_t* value = std::get_if<int64_t>(&_value);
    // A `double` gives the fallback even when it is whole, as 3.0 is, and so does 3000000000,
    // which does not fit an `int`.
    return value != nullptr && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Json::FloatOr(float fallback) const
{
    // Any `int64_t` is within a float's range but may be rounded: 16777217 becomes 16777216.
    if (const int64_t* whole = std::get_if<int64_t>(&_value))
        return static_cast<float>(*whole);
    const double* value = std::get_if<double>(&_value);
    // The comparison is false for NaN as well, so NaN, the infinities and values such as 1e39 all
    // give the fallback.
    const bool fits = value != nullptr && std::abs(*value) <= std::numeric_limits<float>::max();
    return fits ? static_cast<float>(*value) : fallback;
}

std::string Json::TextOr(std::string_view fallback) const
{
    const std::string* value = std::get_if<std::string>(&_value);
    return value != nullptr ? *value : std::string(fallback);
}

// Backs the strict reads. `kind` completes the message, as in "expected an array".
template <class T>
const T& Json::Expect(const char* kind) const
{
    // One per type and never destroyed before exit, so that `Items` and `Members` can return a
    // reference even for null.
    static const T blank{};
    if (IsNull())
        return blank;
    const T* value = std::get_if<T>(&_value);
    if (value == nullptr)
        throw JsonError(fmt::format("expected {}", kind));
    return *value;
}

bool Json::AsBool() const
{
    return Expect<bool>("true or false");
}

int Json::AsInt() const
{
    const int64_t value = Expect<int64_t>("a whole number");
    if (!std::in_range<int>(value))
        throw JsonError(fmt::format("{} is out of range", value));
    return static_cast<int>(value);
}

std::string Json::AsText() const
{
    return Expect<std::string>("a text");
}

std::vector<std::string> Json::AsTexts() const
{
    std::vector<std::string> texts;
    // A null item becomes an empty text; an item of another kind throws, and the whole list is
    // lost with it.
    for (const Json& item : Items())
        texts.push_back(item.AsText());
    return texts;
}

const std::vector<Json>& Json::Items() const
{
    return Expect<std::vector<Json>>("an array");
}

const std::vector<Json::Member>& Json::Members() const
{
    return Expect<std::vector<Member>>("an object");
}

} // namespace Engine
