/*
 * Steers a character controller along the inner corners of a navigation path, then straight to the
 * requested point once they run out. MoveToPoint refreshes the path when the stopwatch or
 * requirePathUpdate asks for it, so a point that changes in between leaves the remaining corners
 * as they were. MoveInDirection uses no path and only tests the place one step ahead.
 */
#include "Game/MovementBehaviours/CCNavigationMovement.h"

#include "Game/MovementBehaviours/CharacterControllerExtensions.h"

namespace
{

constexpr float PathInterval = 0.5f; // seconds
constexpr float WaypointReach = 0.2f;
constexpr float MeshSearchRange = 1.5f;

} // namespace

void CCNavigationMovement::MoveToPoint(Vector3 point, float speed)
{
    if (_pathWatch.CheckTime(PathInterval) || requirePathUpdate)
    {
        UpdatePath(point);
        requirePathUpdate = false;
        _pathWatch.ResetTime();
    }

    const Vector3 goal = _currentPath.empty() ? point : _currentPath.front();
    CharacterControllerExtensions::MoveToPoint(*_controller, Position(), goal, speed);
    // The list shrinks from the front, so the next call heads for the following corner.
    if (!_currentPath.empty() && glm::distance(Position(), goal) < WaypointReach)
        _currentPath.erase(_currentPath.begin());
}

void CCNavigationMovement::MoveInDirection(Vector3 direction, float speed)
{
    Vector3 goal;
    if (IsOnNavMesh(Position() + Normalized(direction) * speed, MeshSearchRange, goal))
        CharacterControllerExtensions::MoveToPoint(*_controller, Position(), goal, speed);
    else
        Log::Info("Can't go in that direction!");
}

void CCNavigationMovement::UpdatePath(Vector3 point)
{
    NavMesh::CalculatePath(Position(), point, _path);
    _currentPath.clear();
    // The two end corners are dropped: of four, the middle two are kept. Two or fewer leave the
    // list empty, and MoveToPoint then goes directly to its point.
    if (_path.corners.size() > 2)
        _currentPath.assign(_path.corners.begin() + 1, _path.corners.end() - 1);
}

bool CCNavigationMovement::IsOnNavMesh(Vector3 point, float range, Vector3& nearestPoint) const
{
    const bool blocked = NavMesh::Raycast(Position() + _controller->Center(), point).has_value();
    // With nothing in the way the point is accepted as it is; the search within range is made only
    // after a blocked ray.
    const std::optional<Vector3> found = blocked ? NavMesh::SamplePosition(point, range) : point;
    nearestPoint = found.value_or(point);
    return found.has_value();
}
