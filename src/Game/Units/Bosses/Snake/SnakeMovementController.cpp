/*
 * Moves a body of several segments along a looped path. Awake turns the authored layout into one
 * fixed offset per segment, and from then on a single number, _position, decides where the whole
 * body lies. Each move advances that number and places every segment anew, so no error builds up
 * between them.
 */
#include "Game/Units/Bosses/Snake/SnakeMovementController.h"

namespace Implementations
{

void SnakeMovementController::Describe(Type<SnakeMovementController>& type)
{
    type.Field("_path", &SnakeMovementController::_path, Required)
        .Field("_pointsToMove", &SnakeMovementController::_pointsToMove, Required)
        .Field("_positionOffset", &SnakeMovementController::_positionOffset)
        .Field("_rotationOffset", &SnakeMovementController::_rotationOffset)
        .Field("_position", &SnakeMovementController::_position);
}

void SnakeMovementController::Awake()
{
    _pathLength = _path->Length();
    // Measured before any is laid, so that the spacing does not depend on where the path lies.
    for (const Ref<Transform>& segment : _pointsToMove)
    {
        // Adds up the gaps: segments at 0, 2 and 5 on a line get the offsets 0, 2 and 5, and
        // _maxOffset ends as the body's length.
        if (!_points.empty())
            _maxOffset += glm::distance(_points.back().transform->Position(), segment->Position());
        _points.push_back({segment, _maxOffset});
    }
    // A step of zero lays the body at its authored _position.
    MoveTowardsPath(0);
}

void SnakeMovementController::MoveTowardsPath(float speed)
{
    // Takes a distance for this step; the caller has already multiplied by the time.
    _position += speed;
    for (const Point& point : _points)
        SetPointTransform(*point.transform, _position + point.startDistance);
}

void SnakeMovementController::SetPointTransform(Transform& segment, float distance) const
{
    const Vector3 normal = _path->NormalAtDistance(distance);
    // The path's normal becomes the segment's up, and its forward is at right angles to that and
    // to the Forward axis.
    const Quaternion frame = LookRotation(glm::cross(normal, Axis3::Forward), normal);
    segment.SetPosition(_path->PointAtDistance(distance) + frame * _positionOffset);
    // The offset is added angle by angle, not composed as a rotation. Without one, the detour
    // through Euler angles is spared.
    segment.SetRotation(_rotationOffset == Vector3() ? frame : Euler(ToEuler(frame) + _rotationOffset));
}

} // namespace Implementations
