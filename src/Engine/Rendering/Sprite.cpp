/*
 * Loads SVG pictures and turns them into pixels on demand. OnLoaded keeps the text and reads size
 * and border from the opening tag. Region rasterises that text at a stepped size, puts the result
 * into the atlas and remembers it until the atlas changes its generation. AlphaAt answers from a
 * small alpha map of its own, which does not depend on the atlas.
 */
#include "Engine/Rendering/Sprite.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"

#include <SDL_image.h>

#include <fstream>
#include <sstream>

namespace Engine
{

namespace
{

// Neighbouring steps differ by a factor of about 1.41.
constexpr float SizeStepsPerDoubling = 2;
constexpr float AlphaMapSide = 128;

using SvgSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::vector<float> NumbersOfAttribute(std::string_view element, std::string_view name)
{
    size_t at = 0;
    // A match counts only after white space, so looking for "width" passes over "stroke-width".
    // Starting at 1 ensures that there is a character before each match.
    do
        at = element.find(fmt::format("{}=", name), at + 1);
    while (at != std::string_view::npos && std::isspace(static_cast<unsigned char>(element[at - 1])) == 0);
    if (at == std::string_view::npos)
        return {};

    std::istringstream text(std::string(element.substr(at + name.size() + 1)));
    text.ignore(); // The opening quote.
    // Reading ends at the first thing that is not a number, such as the closing quote.
    return {std::istream_iterator<float>(text), {}};
}

/// The surface is RGBA, and as high as the picture's proportions ask.
SvgSurface Rasterise(const std::string& svg, float width)
{
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // A height of 0 lets SDL_image derive it from the width. The call leaves the source open, so
    // it is closed here.
    SvgSurface surface(IMG_LoadSizedSVG_RW(source, std::max(RoundToInt(width), 1), 0), &SDL_FreeSurface);
    SDL_RWclose(source);
    if (surface == nullptr)
        throw std::runtime_error(fmt::format("cannot draw an SVG picture: {}", IMG_GetError()));
    return surface;
}

} // namespace

void Sprite::Describe(Type<Sprite>& type)
{
    type.Folder("sprites", ".svg");
}

void Sprite::OnLoaded()
{
    std::ifstream file(FilePath());
    _svg.assign(std::istreambuf_iterator<char>(file), {});
    // Without the tag, start becomes the end of the text, which substr accepts, and the element is
    // empty.
    const size_t start = std::min(_svg.find("<svg"), _svg.size());
    const std::string_view element = std::string_view(_svg).substr(start, _svg.find('>', start) - start);

    const auto width = NumbersOfAttribute(element, "width");
    const auto height = NumbersOfAttribute(element, "height");
    if (const auto box = NumbersOfAttribute(element, "viewBox"); box.size() == 4)
        _size = {box[2], box[3]};
    // Comes after the viewBox so as to override it, but only when both attributes are there.
    if (!width.empty() && !height.empty())
        _size = {width[0], height[0]};
    if (_size.x <= 0 || _size.y <= 0)
        throw std::runtime_error(fmt::format("{} needs an <svg> element with a size", FilePath()));

    const auto border = NumbersOfAttribute(element, "data-border");
    if (border.size() == 1)
        _border = Vector4(border[0]);
    else if (border.size() == 4)
        _border = {border[0], border[1], border[2], border[3]};
    else if (!border.empty())
        throw std::runtime_error(fmt::format("the data-border of {} needs one number or four", FilePath()));
}

TextureRegion Sprite::Region(float scale) const
{
    auto& atlas = GetSystem<Atlas>();
    // A new generation means that the pages behind the remembered regions are gone.
    if (std::exchange(_atlasGeneration, atlas.Generation()) != atlas.Generation())
        _regionsByStep.clear();

    // Sizes come in steps, so that a picture that grows or pulses is not rasterised in every frame. The largest
    // leaves room for the rounding of its width, which the height follows.
    const float longest = std::max(_size.x, _size.y);
    const float largest = Atlas::MaxSide / longest - 1 / std::min(_size.x, _size.y);
    // The longer side gets at least 16 pixels.
    const float wanted = std::max(std::min(scale, largest), 16 / longest);
    // Rounds up to the next step, with a tolerance of a tenth of a step. A scale of 3 gives step
    // 4, which is drawn at 4, while 2.05 still gives step 2, drawn at 2.
    const int step = static_cast<int>(std::ceil(std::log2(wanted) * SizeStepsPerDoubling - 0.1f));
    for (const auto& [knownStep, region] : _regionsByStep)
    {
        if (knownStep == step)
            return region;
    }

    // The step may overshoot the limit: a 64 by 32 picture wanted at 25 would get 32, and is held
    // to about 31.7.
    const float stepScale = std::min(std::exp2(static_cast<float>(step) / SizeStepsPerDoubling), largest);
    const SvgSurface surface = Rasterise(_svg, _size.x * stepScale);
    const TextureRegion region = atlas.Add(std::min(surface->w, Atlas::MaxSide), std::min(surface->h, Atlas::MaxSide),
                                           static_cast<const uint8_t*>(surface->pixels), surface->pitch);
    return _regionsByStep.emplace_back(step, region).second;
}

TextureRegion Sprite::Region(Vector2 pixels) const
{
    const Vector2 scale = glm::abs(pixels) / _size;
    // The more demanding direction decides: 128 by 128 pixels for a 64 by 32 picture ask for 2 and
    // 4, so 4 is used.
    return Region(std::max(scale.x, scale.y));
}

float Sprite::AlphaAt(Vector2 fraction) const
{
    if (!Rect{{0, 0}, {1, 1}}.Contains(fraction))
        return 0;
    if (_alpha.empty())
    {
        const SvgSurface surface = Rasterise(_svg, AlphaMapSide * _size.x / std::max(_size.x, _size.y));
        _alphaSize = {surface->w, surface->h};
        // Rows are stored from the bottom up to match fractions that count from the bottom left.
        for (int y = surface->h - 1; y >= 0; --y)
        {
            for (int x = 0; x < surface->w; ++x)
                _alpha.push_back(static_cast<const uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3]);
        }
    }
    // A fraction of exactly 1 would land one past the last pixel, so it is held to that pixel.
    const glm::ivec2 pixel = glm::min(glm::ivec2(fraction * Vector2(_alphaSize)), _alphaSize - 1);
    return static_cast<float>(_alpha[pixel.y * _alphaSize.x + pixel.x]) / 255;
}

} // namespace Engine
