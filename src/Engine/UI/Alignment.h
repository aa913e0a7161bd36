#pragma once

#include "Engine/Core/Math.h"

namespace Engine
{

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
