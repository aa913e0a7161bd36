#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <array>
#include <string>
#include <vector>

namespace Engine
{

struct MeshVertex
{
    Vector3 position; ///< In the space of its bone.
    Vector3 normal;
    std::array<uint8_t, 4> color{};
    uint8_t bone = 0;
    uint8_t glow = 0; ///< 255 shows the colour as it is, without light.
    std::array<uint8_t, 2> padding{};
};

struct Bounds
{
    Vector3 min{INFINITY};
    Vector3 max{-INFINITY};

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }

    void Include(Vector3 point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

/// Triangles, each fixed to one bone. It must not change once it has been drawn.
class Mesh : public Object
{
public:
    struct Bone
    {
        std::string name; ///< Empty for the renderer's own object.
        Bounds bounds;
    };

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Bone> bones;
    bool isTranslucent = false;
    /// Where the frame renderer last kept its copy.
    mutable size_t gpuSlot = 0;
    /// Its place in the order of the view being drawn: a distance, and a number that settles ties.
    mutable std::pair<float, size_t> nearestCopy;
};

} // namespace Engine
