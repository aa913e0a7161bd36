/*
 * Builds a block of stonework as one mesh the first time it is asked for. The block takes its size
 * from its object's scale and its colours from the theme in its scene, then a short-lived mason
 * lays the cap, the courses below it from the top down, and the mortar behind them. Each piece
 * ends up as a box in the block's mesh, and random numbers seeded by position vary the stones.
 */
#include "Engine/Rendering/Masonry.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/Private/Shapes.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"

namespace Engine
{

/// Lays the stones of one block.
class Masonry::Mason
{
public:
    // The seed comes from the position alone, so a block looks the same each time it is laid in
    // the same place, while moving it changes its stones.
    Mason(Masonry& block, const MasonryTheme& theme)
        : _block(block), _theme(theme), _half(block._size * 0.5f), _random(SeedAt(block.GetTransform().Position()))
    {
    }

    void Build()
    {
        const float cap = std::min(_block._cap, _block._size.y);
        if (cap > 0)
            LayCap(cap);

        const float height = _block._size.y - cap;
        // The courses share the height evenly, so none is cut off: a height of 4 with stones of
        // 0.75 gives 5 courses of 0.8.
        const int courses = height > 0 ? std::max(RoundToInt(height / _block._stone.y), 1) : 0;
        for (int course = 0; course < courses; ++course)
        {
            const float each = height / static_cast<float>(courses);
            const float top = _half.y - cap - each * static_cast<float>(course);
            LayCourse(top - each, top, course % 2 == 1);
        }
        // An unbroken wall needs one sheet of mortar. A ruined one gets it course by course in
        // LayCourse, so that none stands out beyond the crumbled ends.
        if (_block._ruin <= 0)
            AddMortar({-Vector2(_half), {_half.x, _half.y - cap}});
    }

private:
    static constexpr float Joint = 0.02f;
    static constexpr float CapOverhang = 0.08f;

    static uint64_t SeedAt(Vector3 position)
    {
        return static_cast<uint64_t>(RoundToInt(position.x * 7919 + position.y * 104729 + position.z * 31));
    }

    /// Where the stones of a row meet, its two ends included.
    std::vector<float> Joints(float halfWidth, float stone, bool staggered)
    {
        const int count = std::max(RoundToInt(2 * halfWidth / stone), 1);
        const float each = 2 * halfWidth / static_cast<float>(count);
        const bool shifted = staggered && count > 1;
        std::vector<float> joints{-halfWidth};
        for (int index = shifted ? 0 : 1; index < count; ++index)
        {
            // For a width of 6 and stones of 1.4, four stones of 1.5 meet near -1.5, 0 and 1.5.
            // Staggered, they meet near -2.25, -0.75, 0.75 and 2.25, with about half a stone at
            // each end. The shift of at most 0.14 of a stone is too small to put joints out of
            // order.
            const float place = static_cast<float>(index) + (shifted ? 0.5f : 0) + _random.Range(-0.14f, 0.14f);
            joints.push_back(place * each - halfWidth);
        }
        joints.push_back(halfWidth);
        return joints;
    }

    void LayCap(float thickness)
    {
        const std::vector<float> joints = Joints(_half.x + CapOverhang, _block._stone.x * 1.3f, false);
        for (size_t index = 1; index < joints.size(); ++index)
        {
            // At least as thick as the cap, so that no gap opens above the first course; the
            // excess overlaps it unevenly.
            const float bottom = _half.y - thickness * _random.Range(1.0f, 1.25f);
            const Color color = Lerp(_theme.cap, _theme.stones.front(), _random.Range(0.0f, 0.25f));
            AddBox({joints[index - 1], bottom, -_half.z - 2 * CapOverhang}, {joints[index], _half.y, _half.z}, color,
                   _block._bevel);
        }
    }

    void LayCourse(float bottom, float top, bool staggered)
    {
        std::vector<float> joints = Joints(_half.x, _block._stone.x, staggered);
        // Grows with height: with a ruin of 2 on a block 4 high, a course whose top is halfway up
        // loses 0.3 to 1 unit at each side, and the topmost 0.6 to 2.
        const float crumbled = _block._ruin * (top + _half.y) / _block._size.y;
        const float left = crumbled * _random.Range(0.3f, 1.0f) - _half.x;
        const float right = _half.x - crumbled * _random.Range(0.3f, 1.0f);
        // Whole stones go, so a broken end follows the joints. Without ruin both limits equal the
        // end joints, which therefore stay.
        std::erase_if(joints, [&](float joint) { return joint < left || joint > right; });
        if (joints.size() < 2)
            return;

        for (size_t index = 1; index < joints.size(); ++index)
            AddStone({{joints[index - 1] + Joint, bottom + Joint}, {joints[index] - Joint, top - Joint}});

        // Behind the faces of the stones lies mortar and, where the top shows, a slab.
        const float inset = _block._bevel;
        if (_block._ruin > 0)
            AddMortar({{joints.front(), bottom}, {joints.back(), top}});
        if (_block._ruin > 0 || top >= _half.y - Joint)
        {
            // It starts one joint behind the mortar's face and rises one joint above its top, so
            // the two never share a surface there.
            AddBox({joints.front(), bottom, inset + Joint - _half.z}, {joints.back(), top, _half.z},
                   _theme.stones.front(), 0);
        }
    }

    void AddMortar(const Rect& area)
    {
        const float inset = _block._bevel;
        AddBox({area.min.x + inset, area.min.y, inset - _half.z},
               {area.max.x - inset, area.max.y - Joint, _half.z - Joint}, _theme.mortar, 0);
    }

    /// Only the face and the bevel round it, which is a third of the triangles.
    void AddStone(const Rect& area)
    {
        std::vector<uint32_t>& indices = _block._mesh.indices;
        // Only what this stone adds is sifted, from here on. Triangles worth keeping move down
        // over dropped ones, which is safe because each is copied out first and never moves up.
        // The vertices all stay, so indices remain valid.
        size_t kept = indices.size();
        const Color color = _theme.stones[_random.Range(0, static_cast<int>(_theme.stones.size()))];
        AddBox({area.min, -_half.z - _random.Range(0.0f, Joint)}, {area.max, _half.z},
               Lerp(color, _theme.mortar, FadeAt(area.Center())), _block._bevel);

        const auto facesViewer = [&](uint32_t index) { return _block._mesh.vertices[index].normal.z < 0; };
        for (size_t first = kept; first < indices.size(); first += 3)
        {
            const std::array triangle{indices[first], indices[first + 1], indices[first + 2]};
            if (std::ranges::any_of(triangle, facesViewer))
            {
                std::ranges::copy(triangle, &indices[kept]);
                kept += 3;
            }
        }
        indices.resize(kept);
    }

    float FadeAt(Vector2 point) const
    {
        constexpr float Darkest = 0.92f;
        const Vector2 fade = _block._fade;
        const Vector2 start = -glm::sign(fade) * Vector2(_half);
        // The share of the fade's length covered since the side it starts from. With a half height
        // of 5 and a fade of [0, -4], a stone at y 3 is 2 below the top and gets 0.5. No fade is
        // answered before it could divide by zero.
        return fade == Vector2() ? 0 : std::min(glm::dot(point - start, fade) / glm::dot(fade, fade), Darkest);
    }

    void AddBox(Vector3 min, Vector3 max, Color color, float bevel)
    {
        // Taking joints and insets off a narrow piece can leave nothing, or turn it inside out.
        if (glm::any(glm::lessThanEqual(max, min)))
            return;
        AddPart(_block._mesh, {.position = (min + max) * 0.5f,
                               .size = max - min,
                               .color = Lerp(color, _theme.distance, _block._haze),
                               .glow = _block._haze,
                               .bevel = bevel});
    }

    Masonry& _block;
    const MasonryTheme& _theme;
    Vector3 _half;
    RandomGenerator _random;
};

void MasonryTheme::Describe(Type<MasonryTheme>& type)
{
    type.Field("stones", &MasonryTheme::stones, Required)
        .Field("mortar", &MasonryTheme::mortar)
        .Field("cap", &MasonryTheme::cap)
        .Field("distance", &MasonryTheme::distance);
}

void Masonry::Describe(Type<Masonry>& type)
{
    type.Base<Renderer>()
        .Field("stone", &Masonry::_stone)
        .Field("bevel", &Masonry::_bevel)
        .Field("cap", &Masonry::_cap)
        .Field("fade", &Masonry::_fade)
        .Field("haze", &Masonry::_haze)
        .Field("ruin", &Masonry::_ruin)
        .Check([](const Masonry& block) { return block._stone.x > 0 && block._stone.y > 0; },
               "'stone' must be above zero");
}

const Mesh* Masonry::DrawnMesh()
{
    if (_size == Vector3())
    {
        // A size other than zero marks the block as laid, and the lower limit ensures that. It is
        // set before the theme is sought, so a missing theme is reported once and the mesh then
        // stays empty.
        _size = glm::max(glm::abs(GetTransform().LocalScale()), 0.01f);
        if (const auto* theme = GetGameObject().GetScene().Root().GetComponentInChildren<MasonryTheme>())
            Mason(*this, *theme).Build();
        else
            Log::Error("{} needs a MasonryTheme in its scene", DebugName());
    }
    return &_mesh;
}

void Masonry::AddBoneMatrices(std::vector<Matrix4>& matrices)
{
    Transform::Pose pose = GetTransform().DrawnPose();
    // The mesh is already at full size, so only a change since then may scale it: 6 laid as 6
    // gives 1, and 12 later gives 2, which stretches the stones. DrawnMesh has to set the size
    // first.
    pose.scale /= _size;
    matrices.insert(matrices.end(), _mesh.bones.size(), pose.ToMatrix());
}

} // namespace Engine
