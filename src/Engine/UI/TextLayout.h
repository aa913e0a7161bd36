#pragma once

#include "Engine/Rendering/Rect.h"
#include "Engine/UI/Alignment.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

/// Turns tagged text into placed letters. It keeps its buffers, and needs no display.
class TextLayout
{
public:
    struct Letter
    {
        char32_t code = 0;
        float size = 0;
        std::optional<Color> color;
        Vector2 pen; ///< On the baseline.
        float advance = 0;
    };

    struct Style
    {
        float size = 0;
        float lineSpacing = 1;
        Alignment alignment = Alignment::Center;
        bool wrap = false;
        bool shrink = false;

        bool operator==(const Style&) const = default;
    };

    void Build(std::string_view text, const Style& style, const Rect& rect);

    std::span<const Letter> Letters() const { return _letters; }
    Vector2 Size() const { return _size; }
    /// Below 1 when the text was shrunk. The letters' sizes do not include it.
    float Scale() const { return _scale; }

    static std::string WithoutTags(std::string_view text);

private:
    struct Line
    {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        float height = 0;
        float size = 0;
    };

    void Parse(std::string_view text, float size);
    void ApplyTag(std::string_view tag, float baseSize);
    void BreakLines(const Style& style, float width);
    void AddLine(size_t begin, size_t end, const Style& style);
    void Place(const Style& style, const Rect& rect);

    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    std::vector<float> _openSizes;
    std::vector<Color> _openColors;
    Vector2 _size;
    float _scale = 1;
};

} // namespace Engine
