#pragma once

#include "Engine/Core/Math.h"

namespace Engine
{

/// From the bottom left corner to the top right.
struct Rect
{
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// The point at those fractions of width and height.
    Vector2 At(Vector2 fraction) const { return min + Size() * fraction; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;

    bool Contains(Vector2 point) const
    {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
};

} // namespace Engine
