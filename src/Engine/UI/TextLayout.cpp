/*
 * Turns tagged text into letters, each with a pen position. Build parses the text once, breaks the
 * letters into lines, lowers the scale until they fit if the style asks for it, and then places
 * them. Letter sizes, advances and line widths stay unscaled; the pens and the final size include
 * the scale, so code that draws a letter has to multiply its size by it.
 */
#include "Engine/UI/TextLayout.h"

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Content/Reader.h"
#include "Engine/Core/Application.h"
#include "Engine/UI/Font.h"

#include <bit>
#include <charconv>

namespace Engine
{

namespace
{

constexpr float LineHeight = 1.12f;
constexpr std::string_view SizeTag = "<size=";
constexpr std::string_view ColorTag = "<color=";

/// The tag that a text begins with, brackets included; empty when there is none.
std::string_view LeadingTag(std::string_view text)
{
    const bool known = text.starts_with(SizeTag) || text.starts_with(ColorTag) || text.starts_with("</size>") ||
                       text.starts_with("</color>");
    // An unknown tag, or one that is not closed by a bracket, counts as ordinary text.
    const size_t end = known ? text.find('>') : std::string_view::npos;
    return end != std::string_view::npos ? text.substr(0, end + 1) : std::string_view();
}

std::string_view TagValue(std::string_view tag)
{
    // Skips the equals sign and an opening quote, so a size gives the same value with or without
    // quotes.
    const size_t begin = tag.find_first_not_of("=\"", tag.find('='));
    return tag.substr(begin, tag.find_first_of("\">", begin) - begin);
}

char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<uint8_t>(text.front());
    const int ones = std::countl_one(lead);
    // The leading ones of the first byte give the length. At least one byte is taken, so that
    // Parse moves on, and no more than remain, so a sequence cut short does not read past the end.
    // The bytes E2 82 AC give 2, then 82, then 20AC in hexadecimal.
    const size_t length = std::clamp<size_t>(ones, 1, text.size());
    char32_t code = lead & (0x7F >> ones);
    for (size_t index = 1; index < length; ++index)
        code = code << 6 | (static_cast<uint8_t>(text[index]) & 0x3F);
    text.remove_prefix(length);
    return code;
}

Color ColorNamed(std::string_view name)
{
    try
    {
        return Reader(GetSystem<ContentLibrary>()).ReadColor(ContentNode().WithText(name));
    }
    catch (const ContentError&)
    {
        // The text may have been typed, so this must not end the game.
        Log::Warning("A label names the unknown colour '{}'", name);
        return {};
    }
}

} // namespace

void TextLayout::Build(std::string_view text, const Style& style, const Rect& rect)
{
    constexpr float SmallestScale = 0.2f;
    // Rounding may leave fitted text a hair over its room, which must not cost another pass.
    constexpr float Tolerance = 1.001f;

    Parse(text, style.size);
    const Vector2 room = rect.Size();
    _scale = 1;
    BreakLines(style, room.x);
    while (style.shrink && !rect.IsEmpty() && _scale > SmallestScale)
    {
        // Unwrapped text gets there in one step: 600 wide in a room of 300 gives a worst of 2 and
        // so a scale of 0.5.
        const Vector2 excess = _size * _scale / room;
        const float worst = std::max(excess.x, excess.y);
        if (worst <= Tolerance)
            break;
        // Smaller letters wrap elsewhere, so wrapped text has to feel its way down.
        _scale *= style.wrap ? 0.95f : 1 / worst;
        // Widths are unscaled, so the room grows instead: at a scale of 0.5, a room of 300 holds
        // 600.
        BreakLines(style, room.x / _scale);
    }
    // Place expects the size with the scale in it.
    _size *= _scale;
    Place(style, rect);
}

std::string TextLayout::WithoutTags(std::string_view text)
{
    std::string plain;
    while (!text.empty())
    {
        const std::string_view tag = LeadingTag(text);
        if (tag.empty())
            plain += text.front();
        // Without a tag one byte is copied and dropped at a time, which keeps longer sequences
        // whole.
        text.remove_prefix(std::max<size_t>(tag.size(), 1));
    }
    return plain;
}

void TextLayout::Parse(std::string_view text, float size)
{
    _letters.clear();
    _openSizes.clear();
    _openColors.clear();
    while (!text.empty())
    {
        if (const std::string_view tag = LeadingTag(text); !tag.empty())
        {
            ApplyTag(tag, size);
            text.remove_prefix(tag.size());
            continue;
        }
        // The innermost open tag counts, and closing it brings back the one around it.
        _letters.push_back({TakeCodePoint(text), _openSizes.empty() ? size : _openSizes.back(),
                            _openColors.empty() ? std::nullopt : std::optional(_openColors.back())});
    }

    Font& font = GetSystem<Font>();
    // A second pass, because an advance depends on the next letter too, even one beyond a tag.
    for (size_t index = 0; index < _letters.size(); ++index)
    {
        Letter& letter = _letters[index];
        const char32_t next = index + 1 < _letters.size() ? _letters[index + 1].code : 0;
        letter.advance = letter.code == '\n' ? 0 : font.Advance(letter.code, next) * letter.size;
    }
}

void TextLayout::ApplyTag(std::string_view tag, float baseSize)
{
    if (tag.starts_with(SizeTag))
    {
        const std::string_view value = TagValue(tag);
        float number = 0;
        // The parser accepts a minus but no plus, so that is stepped over. With a base of 40, 70%
        // gives 28, +10 gives 50, and -10 gives 30.
        std::from_chars(value.begin() + (value.starts_with('+') ? 1 : 0), value.end(), number);
        if (value.ends_with('%'))
            number *= baseSize / 100;
        else if (value.starts_with('+') || value.starts_with('-'))
            number += baseSize;
        // An unusable size falls back to the base but is still pushed, so that its closing tag
        // does not close an outer one.
        _openSizes.push_back(number > 0 && std::isfinite(number) ? number : baseSize);
    }
    else if (tag.starts_with(ColorTag))
        _openColors.push_back(ColorNamed(TagValue(tag)));
    else if (tag == "</size>" && !_openSizes.empty())
        _openSizes.pop_back();
    else if (tag == "</color>" && !_openColors.empty())
        _openColors.pop_back();
}

void TextLayout::BreakLines(const Style& style, float width)
{
    _lines.clear();
    _size = {};
    size_t begin = 0;
    size_t wordBegin = 0;
    float used = 0;
    float wordWidth = 0;
    for (size_t index = 0; index < _letters.size(); ++index)
    {
        const Letter& letter = _letters[index];
        used += letter.advance;
        wordWidth += letter.advance;
        if (letter.code == '\n')
        {
            AddLine(begin, index, style);
            begin = wordBegin = index + 1;
            used = wordWidth = 0;
        }
        else if (letter.code == ' ')
        {
            wordBegin = index + 1;
            wordWidth = 0;
        }
        else if (style.wrap && used > width && wordBegin > begin)
        {
            // With letters 10 wide and a width of 45, the d in "ab cde" reaches 50: the line
            // closes before the space, and the next begins at c with 20 used. A word that starts
            // its line is not broken and runs over.
            AddLine(begin, wordBegin - 1, style);
            begin = wordBegin;
            used = wordWidth;
        }
    }
    // Added even when empty, so a text without letters still has the height of one line.
    AddLine(begin, _letters.size(), style);
}

void TextLayout::AddLine(size_t begin, size_t end, const Style& style)
{
    // An empty line has no letters to take a height from, so it uses the style's size.
    Line line{.begin = begin, .end = end, .size = begin == end ? style.size : 0};
    for (const Letter& letter : Letters().subspan(begin, end - begin))
    {
        line.width += letter.advance;
        line.size = std::max(line.size, letter.size);
    }
    line.height = line.size * LineHeight * style.lineSpacing;
    _size = {std::max(_size.x, line.width), _size.y + line.height};
    _lines.push_back(line);
}

void TextLayout::Place(const Style& style, const Rect& rect)
{
    const Vector2 align = FractionOf(style.alignment);
    const float capHeight = GetSystem<Font>().CapHeight();
    // Centred in a height of 100, a block 40 high has its top at 50 + 40 * 0.5 = 70 above the
    // bottom.
    float top = rect.At(align).y + _size.y * (1 - align.y);
    for (const Line& line : _lines)
    {
        // Capitals sit in the middle of their line, which is what looks centred on a button.
        Vector2 pen(rect.At(align).x - line.width * _scale * align.x,
                    top - (line.height + line.size * capHeight) * _scale / 2);
        for (size_t index = line.begin; index < line.end; ++index)
        {
            _letters[index].pen = pen;
            pen.x += _letters[index].advance * _scale;
        }
        top -= line.height * _scale;
    }
}

} // namespace Engine
