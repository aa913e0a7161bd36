/*
 * Resolves the values that need more than their own node: object paths, components, assets, tagged
 * classes, colours, number groups and enum names. Paths depend on the object being read and the
 * root of its file; assets and palette colours come from the library. FindTarget builds on
 * FindObject and FindPart, narrowing a path to a part that passes the caller's filter. Failures
 * are reported at a content node, so the message gives the place in the file.
 */
#include "Engine/Content/Reader.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/GameObject.h"

#include <charconv>

namespace Engine
{

namespace
{

/// The descendants of that name on the highest level that has any.
std::vector<GameObject*> NearestNamed(const GameObject& object, std::string_view name)
{
    std::vector<GameObject*> found;
    for (std::vector<const GameObject*> level{&object}; found.empty() && !level.empty();)
    {
        // The level is searched to its end even after a match, so the caller can tell one hit from
        // several. The exchange empties `level` to collect the next generation.
        for (const GameObject* parent : std::exchange(level, {}))
        {
            for (const auto& child : parent->Children())
            {
                level.push_back(child.get());
                if (child->Name() == name)
                    found.push_back(child.get());
            }
        }
    }
    return found;
}

Color ReadHexColor(const ContentNode& node)
{
    const std::string& text = node.AsText();
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so skipping the leading character stays within the text.
    // Stopping short of the end means a character that is no hex digit.
    if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        node.Fail("'{}' is no colour: expected #rrggbb or #rrggbbaa", text);
    // #336699 becomes 0x336699FF, fully opaque; its red is 0x33 / 255 = 0.2.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

GameObject& Reader::FindObject(std::string_view path, const ContentNode& where) const
{
    // A reader made without an object is reading an asset.
    if (_self == nullptr)
        where.Fail("an asset cannot refer to the scene object '{}'", path);
    if (!IsObjectPath(path))
        where.Fail("'{}' is no object path: it must begin with '/' or '.'", path);

    GameObject* object = path.starts_with('/') ? _fileRoot : _self;
    // "/A/B" yields an empty step, then "A", then "B"; a lone "/" or "." stays at the start.
    for (std::string_view rest = path; !rest.empty();)
    {
        const std::string_view step = rest.substr(0, rest.find('/'));
        // The last step has no slash after it, hence the limit.
        rest.remove_prefix(std::min(step.size() + 1, rest.size()));
        if (step.empty() || step == ".")
            continue;

        // At the file root ".." finds nothing, so a path cannot leave its file. Elsewhere an
        // object without a parent steps up to the root.
        std::vector<GameObject*> found;
        if (step != "..")
            found = NearestNamed(*object, step);
        else if (object != _fileRoot)
            found = {object->Parent() != nullptr ? object->Parent() : _fileRoot};
        if (found.size() != 1)
            where.Fail("{} object '{}' in the path '{}'", found.empty() ? "no" : "more than one", step, path);
        object = found.front();
    }
    return *object;
}

Object& Reader::FindTarget(const ContentNode& node, Filter filter, TypeId wanted) const
{
    const std::string_view text = node.AsText();
    const size_t at = text.find('@');
    GameObject& object = FindObject(text.substr(0, at), node);

    // The order decides when several pass the filter: the object, its transform, then the
    // components.
    std::vector<Object*> candidates{&object, &object.GetTransform()};
    for (const auto& component : object.Components())
        candidates.push_back(component.get());
    // "./A@Foo#2" leaves one candidate, the second Foo on A, or null if there is none.
    if (at != std::string_view::npos)
        candidates = {FindPart(object, text.substr(at + 1))};

    for (Object* candidate : candidates)
    {
        if (candidate != nullptr && filter(*candidate))
            return *candidate;
    }
    node.Fail("'{}' has no {}", text, *wanted);
}

Object* Reader::FindPart(GameObject& object, std::string_view key)
{
    const size_t hash = key.find('#');
    const std::string_view className = key.substr(0, hash);
    int ordinal = 1;
    if (hash != std::string_view::npos)
        std::from_chars(key.data() + hash + 1, key.data() + key.size(), ordinal);

    if (className == "GameObject")
        return &object;
    if (className == "Transform")
        return &object.GetTransform();
    for (const auto& component : object.Components())
    {
        // The count drops just for components of exactly this class, so "Foo#2" passes over one
        // Foo and returns the next.
        if (component->GetTypeInfo().name == className && --ordinal == 0)
            return component.get();
    }
    return nullptr;
}

Asset& Reader::ReadAsset(const ContentNode& node, const TypeInfo& type) const
{
    return _library.ReadAsset(node, type);
}

std::unique_ptr<Object> Reader::ReadPolymorphic(const ContentNode& node, Object* current, Filter filter, TypeId wanted)
{
    const auto& types = GetSystem<TypeRegistry>();
    if (node.Tag().empty())
    {
        if (current == nullptr)
            node.Fail("'{}' needs a tag that names a kind of {}", node.Key(), *wanted);
        // Read in place as its actual class; null tells the caller to keep the object it has.
        types.Of(*current).Read(dynamic_cast<void*>(current), node, *this);
        return nullptr;
    }

    const TypeInfo& type = types.Named(node.Tag(), node);
    std::unique_ptr<Object> object = type.create();
    // Tested before reading, so a class of the wrong kind never sees the node's fields.
    if (!filter(*object))
        node.Fail("'{}' is no {}", node.Tag(), *wanted);
    type.Read(dynamic_cast<void*>(object.get()), node, *this);
    return object;
}

Color Reader::ReadColor(const ContentNode& node) const
{
    if (node.IsList())
    {
        std::array<float, 4> channels{1, 1, 1, 1};
        // Three numbers leave alpha at 1. Any other count is measured against 4, and ReadFloats
        // refuses it if it differs.
        ReadFloats(node, std::span(channels).first(node.Items().size() == 3 ? 3 : 4));
        return {channels[0], channels[1], channels[2], channels[3]};
    }

    const std::string_view text = node.AsText();
    // In "#336699 0.5" the part after the space is the alpha. The first part holds no space, so
    // this recurses just once.
    if (const size_t space = text.find(' '); space != std::string_view::npos)
        return ReadColor(node.WithText(text.substr(0, space)))
            .WithAlpha(node.WithText(text.substr(space + 1)).AsFloat());
    if (text.starts_with('#'))
        return ReadHexColor(node);
    const ContentNode* entry = _library.Document("palette").Find(text);
    if (entry == nullptr)
        node.Fail("the palette has no colour '{}'", text);
    // Palette entries must be hex colours themselves; a bad one is reported at its place in the
    // palette.
    return ReadHexColor(*entry);
}

void Reader::ReadFloats(const ContentNode& node, std::span<float> values)
{
    // One number fills all places: 2 for three values gives 2, 2, 2.
    if (node.IsScalar())
    {
        std::ranges::fill(values, node.AsFloat());
        return;
    }
    if (node.Items().size() != values.size())
        node.Fail("expected {} numbers for '{}'", values.size(), node.Key());
    std::ranges::transform(node.Items(), values.begin(), &ContentNode::AsFloat);
}

int Reader::ReadEnum(const ContentNode& node, std::span<const std::string_view> names)
{
    const auto match = std::ranges::find(names, node.AsText());
    // The index is the enum's value, so names stand in value order. An empty name marks a value
    // that content cannot choose.
    if (match != names.end() && !match->empty())
        return static_cast<int>(match - names.begin());

    std::string choices;
    for (const std::string_view name : names)
    {
        if (!name.empty())
            choices += fmt::format("{}{}", choices.empty() ? "" : ", ", name);
    }
    node.Fail("'{}' is none of {}", node.AsText(), choices);
}

} // namespace Engine
