/*
 * Turns rectangles and pie slices in an object's own space into tinted, textured quads and
 * triangles. Both give their corners as fractions of the rectangle, so VertexAt derives position
 * and texture coordinate from the same number.
 */
#include "Engine/UI/UIPainter.h"

namespace Engine
{

namespace
{

/// Where a ray from the centre leaves the unit square.
Vector2 SquareEdgeAt(float turn)
{
    // Sine goes to x and cosine to y, so turn 0 is the top middle (0.5, 1) and 0.125 the top right
    // corner (1, 1).
    const Vector2 direction(std::sin(turn * 2 * Pi), std::cos(turn * 2 * Pi));
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

void UIPainter::AddRect(const Rect& rect, Color color, const TextureRegion& region)
{
    if (rect.IsEmpty())
        return;
    const Color tinted = Tinted(color, _tint);
    const auto corner = [&](float x, float y) { return VertexAt({x, y}, rect, tinted, region); };
    const std::array corners{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    if (region.texture == nullptr || region.isOpaque)
        _list.AddOpaqueQuad(corners, region.texture);
    else
        _list.AddQuad(corners, region.texture);
}

void UIPainter::AddSector(const Rect& rect, Color color, const TextureRegion& region, float to)
{
    static constexpr std::array<uint16_t, 3> Indices{0, 1, 2};
    const Color tinted = Tinted(color, _tint);
    const auto vertex = [&](Vector2 fraction) { return VertexAt(fraction, rect, tinted, region); };
    float from = 0;
    // The slice is split at the rectangle's corners, as one triangle across a corner would cut it
    // off. With `to` at 0.5 the triangles end at 0.125, 0.375 and 0.5, and the later steps are
    // skipped.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f})
    {
        const float end = std::min(corner, to);
        if (end <= from)
            continue;
        const std::array triangle{vertex({0.5f, 0.5f}), vertex(SquareEdgeAt(from)), vertex(SquareEdgeAt(end))};
        _list.AddTriangles(triangle, Indices, region.texture);
        from = end;
    }
}

DrawVertex UIPainter::VertexAt(Vector2 fraction, const Rect& rect, Color color, const TextureRegion& region) const
{
    return {Vector3(_toOutput * Vector4(rect.At(fraction), 0, 1)), region.uv.At(fraction), color};
}

} // namespace Engine
