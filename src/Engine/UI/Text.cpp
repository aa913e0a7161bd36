/*
 * Draws a label by way of two caches. LayoutIn places the letters again when the text, the style
 * or the rectangle has changed; DrawnLetters looks up their glyphs again when the layout, the
 * screen scale, the outline or the atlas generation has. Paint must fetch the layout before the
 * glyphs, because a rebuilt layout drops the glyph key and drawn letters refer to the layout by
 * index. Measure takes its size from the same layout.
 */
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
    // The key holds the style and the rectangle but not the text, so without this reset the old
    // letters would stay.
    _laidOutFor.reset();
}

void Text::Measure()
{
    if (_fit != TextFit::Width && _fit != TextFit::Height)
        return;
    // One side is fitted and the other kept, since the text is laid out in the present rectangle:
    // when it wraps, its height follows from the width.
    if (RectTransform* rect = RectTransformOf(GetGameObject()))
        rect->SetSize(_fit == TextFit::Width ? Vector2(TextSize().x, rect->Height())
                                             : Vector2(rect->Width(), TextSize().y));
}

void Text::Paint(UIPainter& painter, const Rect& rect) const
{
    const TextLayout& layout = LayoutIn(rect);
    const std::span<const DrawnLetter> letters = DrawnLetters(layout, painter.PixelsPerUnit());
    const auto paintLetters = [&](bool outlined, float drop, const auto& colorOf)
    {
        for (const DrawnLetter& drawn : letters)
        {
            const TextLayout::Letter& letter = layout.Letters()[drawn.index];
            // Pens already contain the layout's scale, but letter sizes do not.
            const float size = letter.size * layout.Scale();
            const Font::Glyph& glyph = outlined ? drawn.outlined : drawn.plain;
            // A drop of 0.05 puts the shadow of a letter of size 60 down by 3.
            const Vector2 pen = letter.pen - Vector2(0, drop * size);
            painter.AddRect({pen + glyph.bounds.min * size, pen + glyph.bounds.max * size}, colorOf(letter),
                            glyph.region);
        }
    };

    // What lies under the letters fades faster than they do, or it would show through them.
    const float alpha = GetColor().a;
    const Color under = _outlineColor.WithAlpha(_outlineColor.a * alpha * alpha * painter.Opacity());
    const auto underColor = [&](const TextLayout::Letter&) { return under; };
    // Each pass covers the whole text before the next begins, so the plain letters come last and a
    // neighbour's outline does not lie over them.
    if (_shadow != 0)
        paintLetters(true, _shadow, underColor);
    if (_outline > 0)
        paintLetters(true, 0, underColor);
    // A colour from a tag replaces the label's own but still fades with the label's alpha.
    paintLetters(false, 0, [&](const TextLayout::Letter& letter)
                 { return letter.color ? letter.color->WithAlpha(letter.color->a * alpha) : GetColor(); });
}

const TextLayout& Text::LayoutIn(const Rect& rect) const
{
    const std::pair wanted(TextLayout::Style{_size, _lineSpacing, _align, _wrap, _fit == TextFit::Shrink}, rect);
    if (_laidOutFor != wanted)
    {
        _layout.Build(_text, wanted.first, rect);
        _laidOutFor = wanted;
        _glyphsFor.reset();
    }
    return _layout;
}

std::span<const Text::DrawnLetter> Text::DrawnLetters(const TextLayout& layout, float pixelsPerUnit) const
{
    const bool outlined = _shadow != 0 || _outline > 0;
    // The flag is kept besides the thickness because a shadow without an outline has a thickness
    // of 0 and still needs the outlined glyphs.
    const GlyphKey wanted{pixelsPerUnit, outlined ? _outline : 0, outlined, GetSystem<Atlas>().Generation()};
    if (_glyphsFor == wanted)
        return _drawnLetters;

    // In the order in which they are drawn, which is the order in which new ones take their places in the atlas.
    Font& font = GetSystem<Font>();
    _drawnLetters.clear();
    for (size_t index = 0; index < layout.Letters().size(); ++index)
    {
        if (layout.Letters()[index].code > ' ')
            _drawnLetters.push_back({.index = index});
    }
    const auto glyphOf = [&](const DrawnLetter& drawn, float outline)
    {
        const TextLayout::Letter& letter = layout.Letters()[drawn.index];
        return font.GlyphOf(letter.code, letter.size * layout.Scale() * pixelsPerUnit, outline);
    };
    if (outlined)
    {
        for (DrawnLetter& drawn : _drawnLetters)
            drawn.outlined = glyphOf(drawn, _outline);
    }
    for (DrawnLetter& drawn : _drawnLetters)
        drawn.plain = glyphOf(drawn, 0);
    // This key's generation was read before the lookups, so if one of them raises it, the next
    // call looks up all glyphs again.
    _glyphsFor = wanted;
    return _drawnLetters;
}

} // namespace Engine
