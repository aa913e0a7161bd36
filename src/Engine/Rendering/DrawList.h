#pragma once

#include "Engine/Rendering/Texture.h"

#include <array>
#include <optional>

namespace Engine
{

enum class Blend
{
    Alpha,
    Additive
};

struct DrawVertex
{
    /// In the world, or on the overlay a screen point with z = 0.
    Vector3 position;
    Vector2 uv;
    Color color;
};

/// Triangles made anew for each drawn frame. They are drawn in the order given, show both faces and write no depth.
/// Only another texture, clip or depth test starts a new draw call; plain colour and either blend join any.
class DrawList
{
public:
    /// Indices count from the first of these vertices. Without a texture, `uv` is ignored.
    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint16_t> indices,
                      const Texture* texture = nullptr, Blend blend = Blend::Alpha);
    /// The corners go round the quad.
    void AddQuad(const std::array<DrawVertex, 4>& corners, const Texture* texture = nullptr,
                 Blend blend = Blend::Alpha);
    /// `right` and `up` reach from the centre to the edges.
    void AddQuad(Vector3 center, Vector3 right, Vector3 up, Color color, const TextureRegion& region = {},
                 Blend blend = Blend::Alpha);
    void AddRect(const Rect& rect, Color color, const TextureRegion& region = {});
    /// The same as `AddQuad`, for a picture with no transparent pixel. In an opaque colour, one that reaches over the
    /// whole cover area hides all that was added before it, which is dropped, and whatever lies under the list.
    void AddOpaqueQuad(const std::array<DrawVertex, 4>& corners, const Texture* texture);

    /// Where a list drawn over a picture already there covers it, in the units of its positions; none by default.
    void SetCoverArea(std::optional<Rect> area) { _coverArea = area; }
    /// Whether an opaque quad covers the cover area, so that what the list is drawn over does not show.
    bool IsCovering() const { return _isCovering; }

    /// Screen pixels outside it are left alone by what is added from now on.
    void SetClip(std::optional<Rect> clip) { _clip = clip; }
    /// Whether models hide what is added from now on. It starts on, and means nothing on the overlay.
    void SetDepthTest(bool enabled) { _depthTest = enabled; }

    struct PackedVertex
    {
        Vector3 position;
        Vector2 uv;
        /// Premultiplied; additive light has no alpha.
        std::array<uint8_t, 4> color{};
    };

    struct Batch
    {
        const Texture* texture = nullptr;
        std::optional<Rect> clip;
        bool depthTest = true;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void Clear();
    std::span<const PackedVertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    Batch& BatchFor(const Texture* texture);

    std::vector<PackedVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::optional<Rect> _clip;
    bool _depthTest = true;
    std::optional<Rect> _coverArea;
    bool _isCovering = false;
};

} // namespace Engine
