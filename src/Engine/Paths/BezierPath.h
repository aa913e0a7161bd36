#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <span>
#include <vector>

namespace Engine
{

/// A smooth curve of cubic segments through points, measured by distance along it. Through evenly spaced points it is
/// the Catmull-Rom spline; uneven ones get handles in proportion, so that a short segment makes no knot.
class BezierPath
{
public:
    enum class Ends
    {
        Open,  ///< A distance beyond either end stops there.
        Looped ///< The last point leads back to the first, and distances wrap.
    };

    BezierPath() = default;
    /// Points that are not finite, or repeat the one before, are left out.
    explicit BezierPath(std::span<const Vector3> points, Ends ends = Ends::Open);

    float Length() const { return _distances.empty() ? 0 : _distances.back(); }
    /// `t` runs from 0 to 1 at an even speed.
    Vector3 PointAt(float t) const { return PointAtDistance(t * Length()); }
    Vector3 PointAtDistance(float distance) const;
    /// Of unit length; zero on a path without length.
    Vector3 DirectionAtDistance(float distance) const;
    /// How far along the path it comes nearest to the point.
    float ClosestDistance(Vector3 point) const;

private:
    struct Segment
    {
        Vector3 Point(float t) const;
        Vector3 Velocity(float t) const;

        std::array<Vector3, 4> controls;
    };

    static constexpr size_t SamplesPerSegment = 24;

    Vector3 SamplePoint(size_t sample) const;
    /// The segment at a distance, and the parameter within it.
    std::pair<const Segment&, float> Locate(float distance) const;

    Vector3 _start;
    Ends _ends = Ends::Open;
    std::vector<Segment> _segments;
    std::vector<float> _distances; ///< From the start to each sample.
};

} // namespace Engine
