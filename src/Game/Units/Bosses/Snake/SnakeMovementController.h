#pragma once

#include "Engine/Engine.h"
#include "Engine/Paths/LoopedSpline.h"

namespace Implementations
{

/// Lays the segments of a body along a loop, as far apart as they were authored. Distances are along the loop.
class SnakeMovementController final : public Component
{
public:
    static void Describe(Type<SnakeMovementController>& type);

    /// Of the trailing end; it grows without wrapping.
    float Position() const { return _position; }
    float PathLength() const { return _pathLength; }
    /// Of the leading end, within one loop.
    float ClampledPosition() const { return Wrap(_position + _maxOffset); }

    void MoveTowardsPath(float speed);
    float GetPointPosition(Vector3 point) const { return _path->ClosestDistance(point); }
    /// From the leading end forward: a place just behind it is almost a whole loop away.
    float GetDistanceToPoint(float distance) const { return Wrap(distance - ClampledPosition()); }
    void SetPointTransform(Transform& segment, float distance) const;

private:
    struct Point
    {
        Ref<Transform> transform;
        float startDistance = 0;
    };

    void Awake() override;
    float Wrap(float distance) const { return glm::mod(distance, _pathLength); }

    Ref<LoopedSpline> _path;
    std::vector<Ref<Transform>> _pointsToMove; // trailing end first
    Vector3 _positionOffset;
    Vector3 _rotationOffset; // degrees
    float _position = 0;

    std::vector<Point> _points;
    float _maxOffset = 0;
    float _pathLength = 0;
};

} // namespace Implementations
