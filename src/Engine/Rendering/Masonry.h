#pragma once

#include "Engine/Rendering/Renderer.h"

namespace Engine
{

/// The colours of all masonry in its scene.
class MasonryTheme final : public Component
{
public:
    static void Describe(Type<MasonryTheme>& type);

    std::vector<Color> stones;
    Color mortar;
    Color cap;
    Color distance; ///< What walls in the background fade to.
};

/// A block of stonework as large as its object's scale, so that a unit box collider fits it. Scaling adds stones and
/// does not stretch them. It is laid when first drawn, and faces the viewer.
class Masonry final : public Renderer
{
public:
    static void Describe(Type<Masonry>& type);

    const Mesh* DrawnMesh() override;
    void AddBoneMatrices(std::vector<Matrix4>& matrices) override;

private:
    class Mason;

    Vector2 _stone{1.4f, 0.75f};
    float _bevel = 0.08f;
    float _cap = 0;  ///< The thickness of the slabs on top.
    Vector2 _fade;   ///< Which way, and over what distance, the stones sink into the mortar's colour.
    float _haze = 0; ///< 0 to 1, towards the theme's distance colour.
    float _ruin = 0; ///< How many units of the top and sides may have crumbled away.
    Vector3 _size;
    Mesh _mesh;
};

} // namespace Engine
