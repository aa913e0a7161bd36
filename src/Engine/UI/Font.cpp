/*
 * Measures letters and draws them into the atlas, each on first request. Advances come from a face
 * fixed at one large size and are cached as fractions of it, so they serve any drawn size. Glyphs
 * come from a second face whose size and outline change with each request; they are cached by
 * letter, size and outline until the atlas changes its generation.
 */
#include "Engine/UI/Font.h"

#include "Engine/Core/Application.h"

#include <SDL_ttf.h>

#include <filesystem>

namespace Engine
{

namespace
{

// Metrics come in whole pixels, so at this size they are good to about a thousandth of the letter
// size.
constexpr int MeasuringSize = 1000;

/// Sizes come in steps, so that a label that grows or a window being resized does not flood the atlas. Small letters
/// are made larger than they are drawn, which keeps them sharp between pixels.
int RasterSize(float pixels)
{
    constexpr float Largest = 256;
    const float wanted = std::clamp(pixels * (pixels < 64 ? 1.3f : 1.0f), 8.0f, Largest);
    // Rounds up to the next half power of two: 40 pixels are wanted as 52, whose log2 of 5.7 goes
    // up to 6, giving 64. 100 gives 128.
    return RoundToInt(std::exp2(std::ceil(std::log2(wanted) * 2) / 2));
}

struct Ink
{
    std::vector<uint8_t> alpha;
    glm::ivec2 first{0, 0};
    glm::ivec2 end{0, 0};
};

Ink InkOf(const SDL_Surface& surface)
{
    // `first` starts at the far corner and `end` at 0, so a surface without ink yields a negative
    // size, which the caller takes as blank.
    Ink ink{.first = {surface.w, surface.h}};
    for (int y = 0; y < surface.h; ++y)
    {
        // The pitch is in bytes and may include padding, so the row is found through it and not
        // through the width.
        const auto* row = static_cast<const uint32_t*>(surface.pixels) + ptrdiff_t{y} * surface.pitch / 4;
        for (int x = 0; x < surface.w; ++x)
        {
            // Clear pixels are stored too, which keeps `alpha` at exactly `surface.w` values a
            // row.
            if (ink.alpha.emplace_back(static_cast<uint8_t>(row[x] >> 24)) == 0)
                continue;
            ink.first = glm::min(ink.first, {x, y});
            ink.end = glm::max(ink.end, {x + 1, y + 1});
        }
    }
    return ink;
}

} // namespace

// Owns one open font. It cannot be copied, since the destructor closes the handle.
class Font::Face
{
public:
    Face()
    {
        // The build puts the file beside the folder of shipped content.
        const std::filesystem::path content = Application::Current().Settings().contentFolders.back();
        const std::string path = content.parent_path() / "LeagueSpartan-Bold.otf";
        _font = TTF_Init() == 0 ? TTF_OpenFont(path.c_str(), MeasuringSize) : nullptr;
        if (_font == nullptr)
            throw FatalError(fmt::format("Cannot open the font {}: {}", path, TTF_GetError()));
        // Hinting would bend letters differently at each size, and widths measured large would not
        // fit letters drawn small.
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }

    ~Face()
    {
        TTF_CloseFont(_font);
        // SDL_ttf counts its initialisations, so each face can undo its own, after closing its
        // font.
        TTF_Quit();
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* Get() const { return _font; }

    /// In pixels from the pen.
    Rect BoundsOf(char32_t code) const
    {
        glm::ivec2 min;
        glm::ivec2 max;
        TTF_GlyphMetrics32(_font, code, &min.x, &max.x, &min.y, &max.y, nullptr);
        return {min, max};
    }

    int AdvanceOf(char32_t code) const
    {
        int advance = 0;
        TTF_GlyphMetrics32(_font, code, nullptr, nullptr, nullptr, nullptr, &advance);
        return advance;
    }

    int WidthOf(const std::string& text) const
    {
        int width = 0;
        TTF_SizeUTF8(_font, text.c_str(), &width, nullptr);
        return width;
    }

private:
    TTF_Font* _font = nullptr;
};

// Two faces, so that setting a size or outline for drawing leaves the measurements alone.
Font::Font()
    : _measuring(std::make_unique<Face>()), _drawing(std::make_unique<Face>()),
      _capHeight(_measuring->BoundsOf('H').max.y / MeasuringSize)
{
}

Font::~Font() = default;

float Font::Advance(char32_t code, char32_t next)
{
    // An f would be measured as a ligature, and digits keep their places while a number counts.
    const auto kerns = [](char32_t letter) { return letter > ' ' && letter < 127 && (letter < '0' || letter > '9'); };
    // With `next` at 0 all such pairs share one entry per letter. What passes is ASCII, so the
    // casts to `char` below lose nothing.
    if (!kerns(code) || !kerns(next) || code == 'f')
        next = 0;

    const auto [entry, isNew] = _advances.try_emplace(uint64_t{code} << 32 | next);
    if (isNew)
    {
        // Kerning shows only in shaped text. The bars keep overhangs out of the widths.
        const auto first = static_cast<char>(code);
        const auto second = static_cast<char>(next);
        // If "|AV|" is 1500 wide and "|V|" 950, A advances by 550, or 0.55, kerning included.
        const int advance =
            next == 0 ? _measuring->AdvanceOf(code)
                      : _measuring->WidthOf({'|', first, second, '|'}) - _measuring->WidthOf({'|', second, '|'});
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t code, float pixels, float outline)
{
    // Glyphs hold atlas regions, which a new generation makes stale. Advances hold none and stay.
    if (const int generation = GetSystem<Atlas>().Generation();
        std::exchange(_atlasGeneration, generation) != generation)
        _glyphs.clear();

    const int size = RasterSize(pixels);
    // A thin outline still gets one pixel: 0.005 at size 64 is 0.32, which rounds to 0 and is
    // raised to 1.
    const int grown = outline > 0 ? std::clamp(RoundToInt(outline * static_cast<float>(size)), 1, size) : 0;
    // Size and outline are at most 256, so each fits its 16 bits of the key. The reference
    // returned stays good until the glyphs are cleared, as map entries do not move.
    const auto [entry, isNew] = _glyphs.try_emplace(uint64_t{code} << 32 | static_cast<uint32_t>(size << 16 | grown));
    if (isNew)
        entry->second = Rasterise(code, size, grown);
    return entry->second;
}

Font::Glyph Font::Rasterise(char32_t code, int pixels, int outline) const
{
    TTF_SetFontSize(_drawing->Get(), pixels);
    TTF_SetFontOutline(_drawing->Get(), 0);
    // Measured without the outline, which grows the letter evenly and so leaves its centre in
    // place.
    const Vector2 center = _drawing->BoundsOf(code).Center();
    TTF_SetFontOutline(_drawing->Get(), outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(_drawing->Get(), code, {255, 255, 255, 255}), &SDL_FreeSurface);
    // The empty glyph is cached as well, so a letter that fails is not tried again for each
    // drawing.
    if (!surface)
        return {};

    const Ink ink = InkOf(*surface);
    const glm::ivec2 size = ink.end - ink.first;
    if (size.x <= 0 || size.y <= 0)
        return {};

    // A clear rim lets the edges fade out wherever they fall between pixels.
    constexpr int Rim = 2;
    const glm::ivec2 padded = size + 2 * Rim;
    std::vector<uint8_t> alpha(static_cast<size_t>(padded.x) * padded.y);
    for (ptrdiff_t row = 0; row < size.y; ++row)
        std::copy_n(ink.alpha.begin() + (ink.first.y + row) * surface->w + ink.first.x, size.x,
                    alpha.begin() + (row + Rim) * padded.x + Rim);

    // The bounds include the rim, to match the stored picture: ink 20 wide is padded to 24, which
    // at 64 pixels is 0.375.
    const Vector2 half = Vector2(padded) * 0.5f;
    const auto em = static_cast<float>(pixels);
    return {{(center - half) / em, (center + half) / em},
            GetSystem<Atlas>().AddCoverage(padded.x, padded.y, alpha.data(), padded.x)};
}

} // namespace Engine
