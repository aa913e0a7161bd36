/*
 * Gathers coloured triangles into one vertex array and one index array, divided into batches by
 * texture, clip and depth test. The quad and rectangle helpers all end in AddTriangles, which
 * packs the colours and finds the batch to extend. The clip and depth test are state of the list
 * and apply to what is added after they are set. An opaque quad that covers the whole cover area
 * empties the list before it is added itself.
 */
#include "Engine/Rendering/DrawList.h"

#include "Engine/Rendering/Private/Bytes.h"

namespace Engine
{

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint16_t> indices,
                            const Texture* texture, Blend blend)
{
    if (indices.empty() || (_clip && _clip->IsEmpty()))
        return;

    // The batch comes before the indices, since a new one takes the present end of the index array
    // as its start. The vertex count is likewise read before any are added: after 40 vertices, the
    // indices 0, 1, 2 become 40, 41, 42.
    BatchFor(texture).indexCount += static_cast<uint32_t>(indices.size());
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const uint16_t index : indices)
        _indices.push_back(first + index);

    // The corners of a shape mostly share one colour, which is then packed once.
    std::optional<Color> last;
    std::array<uint8_t, 4> bytes{};
    for (const auto& [position, uv, color] : vertices)
    {
        if (last != color)
        {
            const float alpha = Clamp01(color.a);
            // The blend lives in the alpha alone, which is why both kinds can share a batch. The
            // colour (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0) with alpha 0.5, or with alpha
            // 0 when additive.
            bytes = ToBytes({color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Alpha ? alpha : 0});
            last = color;
        }
        _vertices.push_back({position, texture != nullptr ? uv : Atlas::WhiteUv, bytes});
    }
}

void DrawList::AddQuad(const std::array<DrawVertex, 4>& corners, const Texture* texture, Blend blend)
{
    static constexpr std::array<uint16_t, 6> Indices{0, 1, 2, 0, 2, 3};
    AddTriangles(corners, Indices, texture, blend);
}

void DrawList::AddQuad(Vector3 center, Vector3 right, Vector3 up, Color color, const TextureRegion& region, Blend blend)
{
    AddQuad({{{center - right - up, region.uv.min, color},
              {center - right + up, region.uv.At({0, 1}), color},
              {center + right + up, region.uv.max, color},
              {center + right - up, region.uv.At({1, 0}), color}}},
            region.texture, blend);
}

void DrawList::AddRect(const Rect& rect, Color color, const TextureRegion& region)
{
    const Vector2 half = rect.Size() * 0.5f;
    AddQuad({rect.Center(), 0}, {half.x, 0, 0}, {0, half.y, 0}, color, region);
}

void DrawList::AddOpaqueQuad(const std::array<DrawVertex, 4>& corners, const Texture* texture)
{
    const auto covers = [&]
    {
        const auto& [first, second, third, fourth] = corners;
        // The comparison is exact and expects the first edge to be vertical, as the quad built
        // from a centre has it. Corners in another order are drawn as usual but drop nothing.
        const bool isUpright = first.position.x == second.position.x && third.position.x == fourth.position.x &&
                               first.position.y == fourth.position.y && second.position.y == third.position.y;
        const Rect bounds{glm::min(Vector2(first.position), Vector2(third.position)),
                          glm::max(Vector2(first.position), Vector2(third.position))};
        const auto contains = [](const Rect& outer, const Rect& inner)
        { return outer.Contains(inner.min) && outer.Contains(inner.max); };
        // A clip smaller than the cover area would leave earlier shapes visible around the quad.
        return _coverArea && isUpright && contains(bounds, *_coverArea) && (!_clip || contains(*_clip, *_coverArea)) &&
               std::ranges::all_of(corners, [](const DrawVertex& corner) { return corner.color.a >= 1; });
    };
    if (covers())
    {
        _vertices.clear();
        _indices.clear();
        _batches.clear();
        // Stays set until Clear, as later shapes only go on top.
        _isCovering = true;
    }
    AddQuad(corners, texture);
}

void DrawList::Clear()
{
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    // The cover area alone outlives this; clip and depth test return to their defaults.
    _clip.reset();
    _depthTest = true;
    _isCovering = false;
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture)
{
    // Plain colour borrows the white corner of an atlas page, which a camera's picture lacks.
    const auto hasWhite = [](const Texture* other) { return other == nullptr || !other->pixels.empty(); };
    // Only the last batch may grow, because joining an earlier one would change the drawing order.
    if (!_batches.empty() && _batches.back().clip == _clip && _batches.back().depthTest == _depthTest)
    {
        Batch& last = _batches.back();
        // A plain batch takes on the first suitable texture that follows. Plain, page A, plain,
        // page B thus make two batches, the first three shapes under A.
        if (last.texture == nullptr && hasWhite(texture))
            last.texture = texture;
        if (last.texture == texture || (texture == nullptr && hasWhite(last.texture)))
            return last;
    }
    return _batches.emplace_back(Batch{texture, _clip, _depthTest, static_cast<uint32_t>(_indices.size())});
}

} // namespace Engine
