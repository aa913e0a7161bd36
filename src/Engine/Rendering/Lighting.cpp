/*
 * Keeps lights and blob shadows on the graphics system's lists while they are enabled, and turns a
 * shadow into triangles. A light is only values here. A shadow starts from the drawn pose of its
 * object, finds its height above the ground, and from that one number gets its size, its strength
 * and the place of its disc.
 */
#include "Engine/Rendering/Lighting.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Graphics.h"

namespace Engine
{

void Lighting::Describe(Type<Lighting>& type)
{
    type.Field("direction", &Lighting::direction)
        .Field("light", &Lighting::light)
        .Field("shade", &Lighting::shade)
        .Field("rim", &Lighting::rim)
        .Field("shadow", &Lighting::shadow)
        .Field("sky", &Lighting::sky);
}

void Lighting::OnEnable()
{
    GetSystem<Graphics>().lightings.Add(*this, _entry);
}

void BlobShadow::Describe(Type<BlobShadow>& type)
{
    type.Field("radius", &BlobShadow::_radius)
        .Field("strength", &BlobShadow::_strength)
        .Field("reach", &BlobShadow::_reach)
        .Field("grounded", &BlobShadow::_grounded);
}

void BlobShadow::OnEnable()
{
    // Draw casts its ray against this mask, so only the Environment layer can catch the shadow.
    _ground = LayerMask::Of(NameToLayer("Environment"));
    GetSystem<Graphics>().shadows.Add(*this, _entry);
}

std::optional<float> BlobShadow::HeightAboveGround(Vector3 position) const
{
    // The ray starts a little higher, for an object that stands on the ground or has sunk into it.
    constexpr float Headroom = 0.3f;
    // Headroom is added to the ray's length and taken off the result: an object 1 unit up is hit
    // at 1.3 and gives 1, and one sunk by 0.2 gives -0.1.
    const auto hit =
        Physics::Raycast(position + Axis3::Up * Headroom, -Axis3::Up, _reach + Headroom, _ground, Triggers::Ignore);
    return hit ? std::optional(hit->distance - Headroom) : std::nullopt;
}

void BlobShadow::Draw(Color color, DrawList& list) const
{
    constexpr int Sides = 14;
    constexpr float Lift = 0.03f;
    constexpr float SolidFraction = 0.55f;

    const Transform::Pose pose = GetTransform().DrawnPose();
    // The 0 becomes an optional that holds zero, not an empty one, so a grounded shadow casts no
    // ray and is drawn at full strength at its object's own height.
    const std::optional<float> height = _grounded ? 0 : HeightAboveGround(pose.position);
    if (!height)
        return;
    // With a reach of 5, a height of 2.5 gives 0.5: 0.9 of the radius and half the alpha. The
    // clamp keeps a sunken object, whose height is negative, at 1.
    const float nearness = 1 - Clamp01(*height / _reach);
    const float radius = _radius * pose.scale.x * Lerp(0.6f, 1.2f, nearness);
    const Vector3 center = pose.position + Axis3::Up * (Lift - *height);
    const Color solid = color.WithAlpha(color.a * _strength * nearness);

    const auto outward = [&](int side)
    {
        const float angle = 2 * Pi * static_cast<float>(side) / Sides;
        return Vector3(std::cos(angle), 0, std::sin(angle)) * radius;
    };
    // One triangle for the solid middle, then two for the band outside it, whose outer corners
    // have no alpha and so give the soft rim.
    static constexpr std::array<uint16_t, 9> Wedge{0, 1, 2, 1, 3, 4, 1, 4, 2};
    for (int side = 0; side < Sides; ++side)
    {
        const Vector3 from = outward(side);
        const Vector3 to = outward(side + 1);
        const std::array<DrawVertex, 5> vertices{{{center, {}, solid},
                                                  {center + from * SolidFraction, {}, solid},
                                                  {center + to * SolidFraction, {}, solid},
                                                  {center + from, {}, solid.WithAlpha(0)},
                                                  {center + to, {}, solid.WithAlpha(0)}}};
        list.AddTriangles(vertices, Wedge);
    }
}

} // namespace Engine
