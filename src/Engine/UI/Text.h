#pragma once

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
    const TextLayout& LayoutIn(const Rect& rect) const;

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
};

} // namespace Engine
