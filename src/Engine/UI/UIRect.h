#pragma once

#include "Engine/Core/Math.h"

namespace Engine
{

/// An upright rectangle, y up.
struct UIRect
{
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    /// The point at a fraction of the width and height.
    Vector2 At(Vector2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// The lower edges belong to it, the upper ones do not.
    bool Contains(Vector2 point) const
    {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    UIRect Intersection(const UIRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const UIRect&) const = default;
};

/// The nine places in a rectangle.
enum class Alignment
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

/// (0, 0) for `BottomLeft` to (1, 1) for `TopRight`.
inline Vector2 FractionOf(Alignment alignment)
{
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return Vector2(column, 2 - row) * 0.5f;
}

} // namespace Engine
