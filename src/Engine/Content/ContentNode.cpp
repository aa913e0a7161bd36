/*
 * Builds a tree of nodes from YAML parser events and then hands out its values with checks. A
 * container waits on a stack from its start event to its end event, then joins the container below
 * it or, with the stack empty, becomes the document. Nodes carry their line and a shared file
 * name, so an accessor that meets the wrong form throws an error that names the place.
 */
#include "Engine/Content/ContentNode.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace Engine
{

/// Builds nodes straight from the parser's events, which is several times faster than going through its own tree.
class ContentParser : public YAML::EventHandler
{
public:
    explicit ContentParser(const std::string& file) { _document._file = std::make_shared<const std::string>(file); }

    ContentNode Parse(const std::string& text)
    {
        try
        {
            std::istringstream stream(text);
            YAML::Parser(stream).HandleNextDocument(*this);
        }
        catch (const YAML::Exception& error)
        {
            Make(ContentNode::Kind::Null, error.mark, "").Throw(error.msg);
        }
        return std::move(_document);
    }

private:
    struct OpenNode
    {
        ContentNode node;
        YAML::anchor_t anchor;
        std::optional<ContentNode> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        // An anchor is recorded once its node is complete, so in `&a [*a]` the alias finds nothing
        // yet.
        if (!_anchors.contains(anchor))
            Make(ContentNode::Kind::Null, mark, "").Throw("an alias stands inside its own anchor");
        Add(_anchors[anchor], YAML::NullAnchor);
    }

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        Add(Make(ContentNode::Kind::Null, mark, ""), anchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override
    {
        ContentNode node = Make(ContentNode::Kind::Scalar, mark, tag);
        // A quoted empty string has no tag name and stays a scalar.
        if (!node._tag.empty() && value.empty()) // A tag alone is a value with its defaults.
            node._kind = ContentNode::Kind::Map;
        node._text = value;
        Add(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        _open.push_back({Make(ContentNode::Kind::List, mark, tag), anchor, {}});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        _open.push_back({Make(ContentNode::Kind::Map, mark, tag), anchor, {}});
    }

    void OnSequenceEnd() override { OnMapEnd(); }

    void OnMapEnd() override
    {
        OpenNode closed = std::move(_open.back());
        // Popped before Add, which takes the top of the stack for the parent.
        _open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    ContentNode Make(ContentNode::Kind kind, const YAML::Mark& mark, const std::string& tag) const
    {
        ContentNode node;
        node._kind = kind;
        // The parser counts lines from 0.
        node._line = mark.line + 1;
        node._file = _document._file;
        // A bare "!", which the parser reports for quoted text, leaves the tag empty; "!Foo" gives
        // "Foo".
        if (tag.starts_with('!'))
            node._tag = tag.substr(1);
        return node;
    }

    // Takes completed nodes only. In a map they alternate: for `hp: 5`, "hp" is held as the
    // pending key, then 5 is stored under it.
    void Add(ContentNode node, YAML::anchor_t anchor)
    {
        // Recorded before a key is assigned, so an alias gets a copy that takes the key of its own
        // place.
        if (anchor != YAML::NullAnchor)
            _anchors[anchor] = node;
        if (_open.empty())
        {
            _document = std::move(node);
            return;
        }

        OpenNode& parent = _open.back();
        if (parent.node.IsMap())
        {
            if (!parent.key)
            {
                // AsText also refuses a key that is a list, a map or null.
                if (parent.node.Find(node.AsText()) != nullptr)
                    node.Fail("'{}' is given twice", node.AsText());
                parent.key = std::move(node);
                return;
            }
            node._key = std::move(parent.key->_text);
            // A value that starts below its key is reported at the key's line.
            node._line = parent.key->_line;
            parent.key.reset();
        }
        parent.node._children.push_back(std::move(node));
    }

    ContentNode _document;
    std::vector<OpenNode> _open;
    std::map<YAML::anchor_t, ContentNode> _anchors;
};

namespace
{

template <class Number>
bool ParseNumber(const std::string& text, Number& number)
{
    // The whole text must be used up: "12" passes, while "12px", an empty text and an overflowing
    // number fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

ContentNode ContentNode::Parse(const std::string& text, const std::string& file)
{
    return ContentParser(file).Parse(text);
}

const std::string& ContentNode::AsText() const
{
    if (!IsScalar())
        Expected("a text");
    return _text;
}

bool ContentNode::AsBool() const
{
    // Nodes other than scalars have no text, so they fail here too.
    if (_text != "true" && _text != "false")
        Expected("true or false");
    return _text == "true";
}

int ContentNode::AsInt() const
{
    int number = 0;
    if (!ParseNumber(_text, number))
        Expected("a whole number");
    return number;
}

float ContentNode::AsFloat() const
{
    float number = 0;
    // from_chars accepts "inf" and "nan", which the second test refuses.
    if (!ParseNumber(_text, number) || !std::isfinite(number))
        Expected("a number");
    return number;
}

std::span<const ContentNode> ContentNode::Items() const
{
    if (!IsList() && !IsNull())
        Expected("a list");
    return _children;
}

std::span<const ContentNode> ContentNode::Entries() const
{
    if (!IsMap() && !IsNull())
        Expected("a map");
    return _children;
}

const ContentNode* ContentNode::Find(std::string_view key) const
{
    // Entries throws for a list or a scalar; a null node simply has nothing to find.
    for (const ContentNode& entry : Entries())
    {
        if (entry._key == key)
            return &entry;
    }
    return nullptr;
}

ContentNode ContentNode::WithText(std::string_view text) const
{
    // Key and tag are left out, so errors quote the new text without naming a key.
    ContentNode node;
    node._kind = Kind::Scalar;
    node._line = _line;
    node._file = _file;
    node._text = text;
    return node;
}

void ContentNode::Throw(std::string_view problem) const
{
    throw ContentError(_file ? fmt::format("{}:{}: {}", *_file, _line, problem) : std::string(problem));
}

void ContentNode::Expected(std::string_view kind) const
{
    // Reads like "expected a whole number for 'hp', found 'abc'".
    Fail("expected {}{}{}", kind, _key.empty() ? "" : " for '" + _key + "'",
         IsScalar() ? ", found '" + _text + "'" : "");
}

} // namespace Engine
