/*
 * Answers path queries in world space for points that are stored locally. Each query goes through
 * Path, which rebuilds the curve when the transform's pose version has changed.
 */
#include "Engine/Paths/LoopedSpline.h"

#include "Engine/Content/Type.h"

namespace Engine
{

void LoopedSpline::Describe(Type<LoopedSpline>& type)
{
    type.Field("points", &LoopedSpline::_points, Required)
        .Check([](const LoopedSpline& spline) { return spline._points.size() >= 3; }, "a loop needs three points");
}

Vector3 LoopedSpline::NormalAtDistance(float distance) const
{
    return Normalized(glm::cross(Axis3::Forward, Path().DirectionAtDistance(distance)));
}

const BezierPath& LoopedSpline::Path() const
{
    const Transform& transform = GetTransform();
    // The empty optional equals no version, so the first query builds the path.
    if (_builtForPose != transform.PoseVersion())
    {
        // Points are transformed before the curve is built, so that its lengths are in world units
        // under any scale.
        std::vector<Vector3> points = _points;
        for (Vector3& point : points)
            point = transform.TransformPoint(point);
        _path = BezierPath(points, BezierPath::Ends::Looped);
        _builtForPose = transform.PoseVersion();
    }
    return _path;
}

} // namespace Engine
