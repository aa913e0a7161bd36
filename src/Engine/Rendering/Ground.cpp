/*
 * Lays an outline's area as rows of box colliders when the object awakes, one row per half unit of
 * z and one box per pair of crossings in that row.
 */
#include "Engine/Rendering/Ground.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider.h"

namespace Engine
{

void Ground::Describe(Type<Ground>& type)
{
    type.Field("outline", &Ground::_outline, Required);
}

void Ground::Awake()
{
    constexpr float StripWidth = 0.5f;
    constexpr float Thickness = 1;

    // Rounding may end the last strip up to a quarter unit short of the far edge or past it.
    const int strips = RoundToInt((_outline->Max().y - _outline->Min().y) / StripWidth);
    for (int strip = 0; strip < strips; ++strip)
    {
        const float z = _outline->Min().y + (static_cast<float>(strip) + 0.5f) * StripWidth;
        const std::vector<float> crossings = _outline->Crossings(z);
        for (size_t left = 0; left + 1 < crossings.size(); left += 2)
        {
            auto& box = GetGameObject().AddComponent<BoxCollider>();
            // Sunk by half its thickness, so that its top is at height 0.
            box.SetCenter({(crossings[left] + crossings[left + 1]) / 2, -Thickness / 2, z});
            box.SetSize({crossings[left + 1] - crossings[left], Thickness, StripWidth});
        }
    }
}

} // namespace Engine
