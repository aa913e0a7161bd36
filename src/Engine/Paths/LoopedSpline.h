#pragma once

#include "Engine/Paths/BezierPath.h"
#include "Engine/Scene/Transform.h"

#include <optional>

namespace Engine
{

/// A closed path in the play plane through `points`, which are local to its object. It answers in world space, and
/// distances beyond either end wrap.
class LoopedSpline : public Component
{
public:
    static void Describe(Type<LoopedSpline>& type);

    float Length() const { return Path().Length(); }
    float ClosestDistance(Vector3 point) const { return Path().ClosestDistance(point); }
    Vector3 PointAtDistance(float distance) const { return Path().PointAtDistance(distance); }
    /// To the left of the way of travel as the viewer sees it: up where the path runs to the right.
    Vector3 NormalAtDistance(float distance) const;

private:
    const BezierPath& Path() const;

    std::vector<Vector3> _points;
    mutable BezierPath _path;
    mutable std::optional<uint32_t> _builtForPose;
};

} // namespace Engine
