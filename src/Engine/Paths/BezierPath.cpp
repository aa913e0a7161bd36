/*
 * Builds a smooth curve from points and answers queries about it by distance. The constructor
 * drops unusable points, makes a cubic segment for each gap between the rest, then samples the
 * segments at even parameter steps and sums the chords into a table of running lengths. Lookups by
 * distance search that table and interpolate within one chord, and the nearest-point search walks
 * the same chords. With fewer than two points left there are no segments and no table, so a caller
 * must rule that out before it uses Locate.
 */
#include "Engine/Paths/BezierPath.h"

#include <limits>

namespace Engine
{

namespace
{

bool Coincide(Vector3 first, Vector3 second)
{
    // The limit is on the squared length, so points nearer than 0.00001 count as one.
    return SqrLength(first - second) < 1e-10f;
}

/// From `point` to its control point on the side of `towards`; `away` is its other neighbour.
Vector3 Handle(Vector3 away, Vector3 point, Vector3 towards)
{
    const float span = glm::distance(point, towards);
    // With 3 units behind and 1 ahead on a straight line this gives 4 * (1 / 4 / 3), a third of
    // the unit ahead. At an open end `away` equals `point`, which gives a third of the span.
    return (towards - away) * (span / (glm::distance(away, point) + span) / 3);
}

} // namespace

Vector3 BezierPath::Segment::Point(float t) const
{
    const float u = 1 - t;
    return u * u * u * controls[0] + 3 * u * u * t * controls[1] + 3 * u * t * t * controls[2] +
           t * t * t * controls[3];
}

Vector3 BezierPath::Segment::Velocity(float t) const
{
    const float u = 1 - t;
    return 3 * u * u * (controls[1] - controls[0]) + 6 * u * t * (controls[2] - controls[1]) +
           3 * t * t * (controls[3] - controls[2]);
}

BezierPath::BezierPath(std::span<const Vector3> points, Ends ends) : _ends(ends)
{
    std::vector<Vector3> knots;
    for (const Vector3& point : points)
    {
        if (IsFinite(point) && (knots.empty() || !Coincide(point, knots.back())))
            knots.push_back(point);
    }
    // A loop closes itself, so a last point that repeats the first would only add a segment
    // without length.
    if (ends == Ends::Looped && knots.size() > 1 && Coincide(knots.front(), knots.back()))
        knots.pop_back();
    if (!knots.empty())
        _start = knots.front();
    if (knots.size() < 2)
        return;

    const int count = static_cast<int>(knots.size());
    const auto knot = [&](int index)
    { return knots[ends == Ends::Looped ? (index + count) % count : std::clamp(index, 0, count - 1)]; };
    // Four knots make four segments when looped and three when open.
    for (int index = 0; index < (ends == Ends::Looped ? count : count - 1); ++index)
    {
        const Vector3 from = knot(index);
        const Vector3 to = knot(index + 1);
        _segments.push_back(
            {{from, from + Handle(knot(index - 1), from, to), to + Handle(knot(index + 2), to, from), to}});
    }

    _distances.push_back(0);
    for (size_t sample = 1; sample <= _segments.size() * SamplesPerSegment; ++sample)
        _distances.push_back(_distances.back() + glm::distance(SamplePoint(sample - 1), SamplePoint(sample)));
}

Vector3 BezierPath::PointAtDistance(float distance) const
{
    if (_segments.empty())
        return _start;
    const auto [segment, t] = Locate(distance);
    return segment.Point(t);
}

Vector3 BezierPath::DirectionAtDistance(float distance) const
{
    if (_segments.empty())
        return {};
    const auto [segment, t] = Locate(distance);
    // Just inside the segment, since the curve stands still at a point where it turns straight back.
    return Normalized(segment.Velocity(std::clamp(t, 0.001f, 0.999f)));
}

float BezierPath::ClosestDistance(Vector3 point) const
{
    float closest = 0;
    float smallestGap = std::numeric_limits<float>::infinity();
    for (size_t sample = 1; sample < _distances.size(); ++sample)
    {
        const Vector3 from = SamplePoint(sample - 1);
        const Vector3 chord = SamplePoint(sample) - from;
        const float along = InverseLerp(0, SqrLength(chord), glm::dot(point - from, chord));
        // A tie keeps the earlier chord. A gap that is NaN never compares as smaller, so such a
        // point yields 0.
        if (const float gap = SqrLength(from + chord * along - point); gap < smallestGap)
        {
            smallestGap = gap;
            closest = Lerp(_distances[sample - 1], _distances[sample], along);
        }
    }
    return closest;
}

Vector3 BezierPath::SamplePoint(size_t sample) const
{
    // The very last sample has no segment of its own: with two segments, sample 48 is put in
    // segment 1 at t = (48 - 24) / 24 = 1.
    const size_t index = std::min(sample / SamplesPerSegment, _segments.size() - 1);
    return _segments[index].Point(static_cast<float>(sample - index * SamplesPerSegment) / SamplesPerSegment);
}

std::pair<const BezierPath::Segment&, float> BezierPath::Locate(float distance) const
{
    // Rounding down also wraps negative distances: on a length of 10, -3 becomes 7. An infinite
    // distance becomes NaN, which is caught next.
    if (_ends == Ends::Looped)
        distance -= Length() * std::floor(distance / Length());
    if (std::isnan(distance))
        distance = 0;

    // Leaving the first and last entries out of the search means that `after` has an entry before
    // it and is never the end, so distances beyond the path still land in its first or last chord.
    const auto after = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const auto sample = static_cast<size_t>(after - _distances.begin()) - 1;
    const float step = static_cast<float>(sample % SamplesPerSegment) + InverseLerp(after[-1], *after, distance);
    return {_segments[sample / SamplesPerSegment], step / SamplesPerSegment};
}

} // namespace Engine
