/*
 * Answers path, line and nearest-point queries on the mesh that NavigationWorld holds. Each starts
 * by snapping a point to the mesh with Nearest and ends early when that finds nothing. The path
 * and line queries then hand the polygon found to Detour.
 */
#include "Engine/Navigation/NavMesh.h"

#include "Engine/Core/Application.h"
#include "Engine/Navigation/Private/NavigationWorld.h"

namespace Engine::NavMesh
{

namespace
{

constexpr int MaxPathLength = 256;

} // namespace

bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path)
{
    path.corners.clear();
    auto& world = GetSystem<NavigationWorld>();
    const auto start = world.Nearest(from, NavigationWorld::StandingReach);
    const auto end = world.Nearest(to, NavigationWorld::DestinationReach);
    if (!start || !end)
        return false;

    std::array<dtPolyRef, MaxPathLength> polygons{};
    int polygonCount = 0;
    world.Query().findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &world.Filter(),
                           polygons.data(), &polygonCount, MaxPathLength);
    if (polygonCount == 0)
        return false;

    int cornerCount = 0;
    // Detour writes the corners straight into the vector as packed floats, so it needs its full
    // length first and is cut to the count afterwards.
    path.corners.resize(MaxPathLength);
    world.Query().findStraightPath(&start->position.x, &end->position.x, polygons.data(), polygonCount,
                                   &path.corners.front().x, nullptr, nullptr, &cornerCount, MaxPathLength);
    path.corners.resize(static_cast<size_t>(cornerCount));
    return cornerCount > 0;
}

std::optional<Vector3> Raycast(Vector3 from, Vector3 to)
{
    auto& world = GetSystem<NavigationWorld>();
    const auto start = world.Nearest(from, NavigationWorld::StandingReach);
    if (!start || !IsFinite(to))
        return from;

    dtRaycastHit hit{};
    world.Query().raycast(start->polygon, &start->position.x, &to.x, &world.Filter(), 0, &hit);
    // Detour gives the fraction walked, or a huge value when nothing is in the way. Walking from x
    // = 0 to x = 10 with a fraction of 0.4 is blocked at x = 4.
    if (hit.t > 1)
        return std::nullopt;
    return Lerp(start->position, Vector3(to.x, start->position.y, to.z), hit.t);
}

std::optional<Vector3> SamplePosition(Vector3 point, float range)
{
    const auto found = GetSystem<NavigationWorld>().Nearest(point, Vector3(range));
    // Nearest searches a box, whose corners lie beyond `range`: for 2, a point off by 1.5 in both
    // x and z is 2.12 away.
    if (!found || glm::distance(found->position, point) > range)
        return std::nullopt;
    return found->position;
}

} // namespace Engine::NavMesh
