#pragma once

#include "Engine/UI/Font.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLayout.h"

namespace Engine
{

enum class TextFit
{
    Shrink,   ///< The letters get smaller until they fit the rectangle.
    Overflow, ///< They run over its edges.
    Width,    ///< The rectangle takes the text's width.
    Height    ///< The rectangle takes the text's height.
};

/// A label. It knows `<size=60>`, `<size=70%>`, `<color=#ffc933>` and `<color=gold>`, each with its closing tag.
class Text : public Graphic
{
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return _text; }
    /// Costs nothing when the text is the same.
    void SetText(const std::string& text);
    /// As a player reads it.
    std::string PlainText() const { return TextLayout::WithoutTags(_text); }

    /// The room that the letters take up.
    Vector2 TextSize() const { return LayoutIn(LocalRect()).Size(); }

    void Measure() override;
    void Paint(UIPainter& painter, const Rect& rect) const override;

private:
    /// The letters that show, with what they look like drawn plain and outlined.
    struct DrawnLetter
    {
        size_t index = 0;
        Font::Glyph plain;
        Font::Glyph outlined;
    };

    /// What the glyphs were looked up for: the same letters at another size on the screen, or on an atlas filled
    /// afresh, look different.
    struct GlyphKey
    {
        float pixelsPerUnit = 0;
        float outline = 0;
        bool outlined = false;
        int atlasGeneration = 0;

        bool operator==(const GlyphKey&) const = default;
    };

    const TextLayout& LayoutIn(const Rect& rect) const;
    std::span<const DrawnLetter> DrawnLetters(const TextLayout& layout, float pixelsPerUnit) const;

    std::string _text;
    float _size = 48;
    Alignment _align = Alignment::Center;
    bool _wrap = false;
    TextFit _fit = TextFit::Shrink;
    float _lineSpacing = 1;
    float _outline = 0; ///< This and the shadow's drop are fractions of the letters' size.
    float _shadow = 0;
    Color _outlineColor{0, 0, 0, 1};

    mutable TextLayout _layout;
    mutable std::optional<std::pair<TextLayout::Style, Rect>> _laidOutFor;
    /// Kept from frame to frame like the layout, which they follow.
    mutable std::vector<DrawnLetter> _drawnLetters;
    mutable std::optional<GlyphKey> _glyphsFor;
};

} // namespace Engine
