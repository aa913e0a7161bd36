#pragma once

#include "Engine/Engine.h"

namespace Vector3Extension
{

inline Vector3 ExcludeX(Vector3 vector)
{
    return {0, vector.y, vector.z};
}

inline Vector3 ExcludeY(Vector3 vector)
{
    return {vector.x, 0, vector.z};
}

inline Vector3 ExcludeZ(Vector3 vector)
{
    return {vector.x, vector.y, 0};
}

/// A viewport point measured from the middle of the view.
inline Vector3 ViewportCenter(Vector3 vector)
{
    return {vector.x - 0.5f, vector.y - 0.5f, 0};
}

} // namespace Vector3Extension
