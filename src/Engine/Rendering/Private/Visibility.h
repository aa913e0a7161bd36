#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine
{

/// What one camera sees, in the order it is drawn.
class Visibility
{
public:
    struct Item
    {
        Renderer* renderer = nullptr;
        const Mesh* mesh = nullptr;
        MaterialPropertyBlock properties;
        size_t firstMatrix = 0;
        float distance = 0;
        /// A negative scale turns the winding round.
        bool isMirrored = false;
    };

    void Gather(const Camera& camera);
    /// Whether the camera last gathered for may see something of that sphere.
    bool Sees(Vector3 center, float radius) const;

    /// Those of one mesh lie together.
    std::span<const Item> Opaque() const { return _opaque; }
    std::span<const Item> Translucent() const { return _translucent; }
    /// Lines and sprites.
    std::span<const Item> Unlit() const { return _unlit; }
    std::span<const Matrix4> MatricesOf(const Item& item) const;

private:
    void Consider(Renderer& renderer, const Camera& camera);
    bool Sees(const Bounds& bounds, const Matrix4& matrix) const;

    std::array<Vector4, 6> _planes;
    std::vector<Item> _opaque;
    std::vector<Item> _translucent;
    std::vector<Item> _unlit;
    std::vector<Matrix4> _matrices;
};

} // namespace Engine
