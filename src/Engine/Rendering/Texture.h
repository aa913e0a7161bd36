#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Rendering/Rect.h"

#include <deque>
#include <span>
#include <vector>

namespace Engine
{

/// A picture that triangles can show: a page of the atlas, or what a camera sees.
class Texture : public Object
{
public:
    glm::ivec2 size{0, 0};
    /// Premultiplied RGBA, rows from the top. Empty for a camera's picture, which exists only on the GPU.
    std::vector<uint8_t> pixels;
    /// The rows that changed since they were last sent to the GPU.
    mutable int firstStaleRow = 0;
    mutable int endStaleRow = 0;
};

struct TextureRegion
{
    /// Null draws plain colour.
    const Texture* texture = nullptr;
    /// `min` goes with the picture's bottom left corner and `max` with its top right, so `uv.At` picks any point.
    Rect uv;
    /// Whether every pixel of it, and of the margin that filtering reaches, is fully opaque.
    bool isOpaque = false;
};

/// The system that packs sprites and glyphs into a few pages, so that they draw together. Fill it only while drawing.
class Atlas : public Object
{
public:
    static constexpr int PageSize = 2048;
    /// The largest width or height of one picture.
    static constexpr int MaxSide = PageSize - 16;
    /// Every page is white here.
    static inline const Vector2 WhiteUv{2.0f / PageSize};

    /// Straight RGBA, rows from the top, `pitch` bytes apart.
    TextureRegion Add(int width, int height, const uint8_t* rgba, int pitch);
    /// A white picture from one alpha byte a pixel, such as a glyph.
    TextureRegion AddCoverage(int width, int height, const uint8_t* alpha, int pitch);

    /// Regions are good while this stays the same. It changes only between drawn frames.
    int Generation() const { return _generation; }
    /// Starts afresh once resizing has left many pages of pictures that nothing shows any more.
    void Trim();

private:
    struct Shelf
    {
        Texture* page = nullptr;
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& ShelfFor(int width, int height);
    void AddPage();
    template <class PixelAt>
    TextureRegion Place(int width, int height, const PixelAt& pixelAt);

    std::deque<Texture> _pages;
    std::vector<Shelf> _shelves;
    int _nextShelfTop = 0;
    int _generation = 0;
};

} // namespace Engine
