/*
 * Packs pictures into large pages by laying them side by side on shelves. Add and AddCoverage
 * differ only in how they produce a texel; Place finds room, writes the pixels with their margin,
 * marks the touched rows as stale and returns the coordinates. Trim drops all pages at once and
 * raises the generation, after which regions handed out earlier must be requested again.
 */
#include "Engine/Rendering/Texture.h"

#include <cstring>
#include <stdexcept>

namespace Engine
{

namespace
{

using Texel = std::array<uint8_t, 4>;

constexpr size_t MaxAtlasPages = 6;
// WhiteUv points two pixels into the page, so filtering there reads only white rows.
constexpr int WhiteRows = 4;

} // namespace

TextureRegion Atlas::Add(int width, int height, const uint8_t* rgba, int pitch)
{
    bool isOpaque = true;
    for (int y = 0; y < height && isOpaque; ++y)
    {
        for (int x = 0; x < width && isOpaque; ++x)
            isOpaque = rgba[y * pitch + x * 4 + 3] == 255;
    }
    // The margin repeats the edge, so that a stretched picture stays solid up to it.
    TextureRegion region = Place(width, height,
                                 [&](int x, int y)
                                 {
                                     const int offset =
                                         std::clamp(y, 0, height - 1) * pitch + std::clamp(x, 0, width - 1) * 4;
                                     const uint8_t* pixel = rgba + offset;
                                     // Premultiplies and rounds to nearest: 100 at alpha 130
                                     // becomes 51, where plain division would give 50.
                                     const auto faded = [&](int channel)
                                     { return static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255); };
                                     return Texel{faded(0), faded(1), faded(2), pixel[3]};
                                 });
    // An empty picture passes the loop above as opaque, but it has no texture and so does not
    // count.
    region.isOpaque = isOpaque && region.texture != nullptr;
    return region;
}

TextureRegion Atlas::AddCoverage(int width, int height, const uint8_t* alpha, int pitch)
{
    return Place(width, height,
                 [&](int x, int y)
                 {
                     // The margin is transparent here, so a glyph's edge fades out. Testing for it
                     // first keeps the read inside the source.
                     const uint8_t value = x < 0 || y < 0 || x == width || y == height ? 0 : alpha[y * pitch + x];
                     return Texel{value, value, value, value};
                 });
}

void Atlas::Trim()
{
    if (_pages.size() <= MaxAtlasPages)
        return;
    // The next shelf's top needs no reset, because ShelfFor adds a page when there are none, and
    // that sets it.
    _pages.clear();
    _shelves.clear();
    ++_generation;
}

template <class PixelAt>
TextureRegion Atlas::Place(int width, int height, const PixelAt& pixelAt)
{
    if (width > MaxSide || height > MaxSide)
        throw std::length_error("A picture is too large for the atlas");
    if (width <= 0 || height <= 0)
        return {};

    // A margin of one pixel keeps filtering away from the neighbours.
    Shelf& shelf = ShelfFor(width + 2, height + 2);
    Texture& page = *shelf.page;
    const glm::ivec2 corner(shelf.used + 1, shelf.top + 1);
    shelf.used += width + 2;
    for (int y = -1; y <= height; ++y)
    {
        for (int x = -1; x <= width; ++x)
        {
            const int offset = ((corner.y + y) * PageSize + corner.x + x) * 4;
            std::memcpy(&page.pixels[offset], pixelAt(x, y).data(), sizeof(Texel));
        }
    }

    // An end of 0 means that nothing is waiting to be sent. Otherwise the range widens to cover
    // both: rows 4 to 44 and a picture of height 20 on a shelf at 100 give 4 to 122.
    page.firstStaleRow = page.endStaleRow == 0 ? shelf.top : std::min(page.firstStaleRow, shelf.top);
    page.endStaleRow = std::max(page.endStaleRow, shelf.top + height + 2);
    const Vector2 pageSize(PageSize);
    // Rows count from the top, so the bottom edge has the larger v and min.y exceeds max.y.
    return {&page, {Vector2(corner.x, corner.y + height) / pageSize, Vector2(corner.x + width, corner.y) / pageSize}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height)
{
    // Rounds up to a multiple of 8, so 42 becomes 48. Shelves from 42 up to 72 high are then
    // accepted, which limits the waste. The tallest picture needs 2034 rows, rounded to 2040, and
    // still fits below the white rows of a new page.
    const int shelfHeight = (height + 7) / 8 * 8;
    for (Shelf& shelf : _shelves)
    {
        if (shelf.height >= height && shelf.height <= shelfHeight * 3 / 2 && shelf.used + width <= PageSize)
            return shelf;
    }
    if (_pages.empty() || _nextShelfTop + shelfHeight > PageSize)
        AddPage();
    // Shelves may point at pages because a deque does not move its elements when it grows at the
    // end.
    _shelves.push_back({&_pages.back(), _nextShelfTop, shelfHeight});
    _nextShelfTop += shelfHeight;
    return _shelves.back();
}

void Atlas::AddPage()
{
    constexpr size_t RowBytes = PageSize * sizeof(Texel);
    Texture& page = _pages.emplace_back();
    page.size = {PageSize, PageSize};
    page.pixels.resize(RowBytes * PageSize);
    std::fill_n(page.pixels.begin(), RowBytes * WhiteRows, 255);
    _nextShelfTop = WhiteRows;
}

} // namespace Engine
