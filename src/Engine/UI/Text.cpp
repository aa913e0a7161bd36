#include "Engine/UI/Text.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIPainter.h"

namespace Engine
{

void Text::Describe(Type<Text>& type)
{
    type.Base<Graphic>()
        .Field("text", &Text::_text)
        .Field("size", &Text::_size)
        .Field("align", &Text::_align)
        .Field("wrap", &Text::_wrap)
        .Field("fit", &Text::_fit)
        .Field("lineSpacing", &Text::_lineSpacing)
        .Field("outline", &Text::_outline)
        .Field("shadow", &Text::_shadow)
        .Field("outlineColor", &Text::_outlineColor)
        .Action("SetText", &Text::SetText);
}

void Text::SetText(const std::string& text)
{
    if (text == _text)
        return;
    _text = text;
    _laidOutFor.reset();
}

void Text::Measure()
{
    if (_fit != TextFit::Width && _fit != TextFit::Height)
        return;
    if (RectTransform* rect = RectTransformOf(GetGameObject()))
        rect->SetSize(_fit == TextFit::Width ? Vector2(TextSize().x, rect->Height())
                                             : Vector2(rect->Width(), TextSize().y));
}

void Text::Paint(UIPainter& painter, const Rect& rect) const
{
    const TextLayout& layout = LayoutIn(rect);
    Font& font = GetSystem<Font>();
    const auto paintLetters = [&](float outline, float drop, const auto& colorOf)
    {
        for (const TextLayout::Letter& letter : layout.Letters())
        {
            if (letter.code <= ' ')
                continue;
            const float size = letter.size * layout.Scale();
            const Font::Glyph& glyph = font.GlyphOf(letter.code, size * painter.PixelsPerUnit(), outline);
            const Vector2 pen = letter.pen - Vector2(0, drop * size);
            painter.AddRect({pen + glyph.bounds.min * size, pen + glyph.bounds.max * size}, colorOf(letter),
                            glyph.region);
        }
    };

    // What lies under the letters fades faster than they do, or it would show through them.
    const float alpha = GetColor().a;
    const Color under = _outlineColor.WithAlpha(_outlineColor.a * alpha * alpha * painter.Opacity());
    const auto underColor = [&](const TextLayout::Letter&) { return under; };
    if (_shadow != 0)
        paintLetters(_outline, _shadow, underColor);
    if (_outline > 0)
        paintLetters(_outline, 0, underColor);
    paintLetters(0, 0, [&](const TextLayout::Letter& letter)
                 { return letter.color ? letter.color->WithAlpha(letter.color->a * alpha) : GetColor(); });
}

const TextLayout& Text::LayoutIn(const Rect& rect) const
{
    const std::pair wanted(TextLayout::Style{_size, _lineSpacing, _align, _wrap, _fit == TextFit::Shrink}, rect);
    if (_laidOutFor != wanted)
    {
        _layout.Build(_text, wanted.first, rect);
        _laidOutFor = wanted;
    }
    return _layout;
}

} // namespace Engine
