#pragma once

#include "Engine/Rendering/Texture.h"

#include <memory>
#include <unordered_map>

namespace Engine
{

/// The system that measures and rasterises the game's one typeface. Lengths are fractions of the letters' size.
class Font : public Object
{
public:
    struct Glyph
    {
        Rect bounds; ///< From the pen; empty for a blank.
        TextureRegion region;
    };

    Font();
    ~Font() override;

    float CapHeight() const { return _capHeight; }
    /// How far the pen moves from a letter to the next, kerning included. `next` is 0 at the end.
    float Advance(char32_t code, char32_t next);
    /// A letter that is sharp when drawn `pixels` high, grown by `outline` all round. Ask only while drawing.
    const Glyph& GlyphOf(char32_t code, float pixels, float outline);

private:
    class Face;

    Glyph Rasterise(char32_t code, int pixels, int outline) const;

    std::unique_ptr<Face> _measuring;
    std::unique_ptr<Face> _drawing;
    float _capHeight = 0;
    std::unordered_map<uint64_t, float> _advances;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    int _atlasGeneration = 0;
};

} // namespace Engine
