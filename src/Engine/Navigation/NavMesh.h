#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <vector>

namespace Engine
{

struct NavMeshPath
{
    /// From the start to the end, both included.
    std::vector<Vector3> corners;
};

/// Queries on the mesh of the `NavMeshSurface` that was built last. Without one, nothing is on the mesh.
namespace NavMesh
{

/// False, with no corners, when either end is far from the mesh. A target out of reach gives the way to the nearest
/// point that is not.
bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);
/// Where a straight walk over the mesh is blocked, if it is. A start off the mesh is blocked at once.
std::optional<Vector3> Raycast(Vector3 from, Vector3 to);
/// The nearest point of the mesh within `range`.
std::optional<Vector3> SamplePosition(Vector3 point, float range);

} // namespace NavMesh

} // namespace Engine
