/*
 * Turns the few points of an outline into its final edge when it is loaded, and answers where that
 * edge is crossed. Corners are cut first, then a path is widened into an area, and last the bounds
 * are measured and the direction is settled. Crossings and Contains read only the finished edge,
 * so they need loading to be over.
 */
#include "Engine/Rendering/Outline.h"

#include "Engine/Content/Type.h"

namespace Engine
{

namespace
{

// Replaces each edge by the points a quarter in from its ends, so a closed square becomes eight
// points. An open line keeps its ends: (0,0), (4,0), (4,4) becomes (0,0), (3,0), (4,1), (4,4). It
// needs two points, or there is no end to restore.
std::vector<Vector2> CutCorners(const std::vector<Vector2>& points, bool closed)
{
    std::vector<Vector2> cut;
    for (size_t index = 0; index + (closed ? 0 : 1) < points.size(); ++index)
    {
        const Vector2 next = points[(index + 1) % points.size()];
        cut.push_back(Lerp(points[index], next, 0.25f));
        cut.push_back(Lerp(points[index], next, 0.75f));
    }
    if (!closed)
    {
        cut.front() = points.front();
        cut.back() = points.back();
    }
    return cut;
}

/// Up one side of the line and back down the other, with blunt ends.
std::vector<Vector2> Widened(std::vector<Vector2> line, float width)
{
    std::vector<Vector2> edge;
    // Turning the line round makes the same sideways offset fall on its other side.
    for (int side = 0; side < 2; ++side, std::ranges::reverse(line))
    {
        Vector2 ahead;
        for (size_t index = 0; index < line.size(); ++index)
        {
            // The direction runs from the point before to the point after, which splits the turn
            // at a bend; at the ends the point itself stands in for the missing one.
            ahead = Normalized(line[std::min(index + 1, line.size() - 1)] - line[index > 0 ? index - 1 : 0]);
            ahead *= width / 2;
            edge.push_back(line[index] + Vector2(ahead.y, -ahead.x));
        }
        // With the edge points at -90 and 90 degrees these make five steps of 36 round the end.
        // `ahead` still holds the direction at the last point.
        for (const float degrees : {-54.0f, -18.0f, 18.0f, 54.0f})
        {
            const float angle = glm::radians(degrees);
            edge.push_back(line.back() + ahead * std::cos(angle) + Vector2(-ahead.y, ahead.x) * std::sin(angle));
        }
    }
    return edge;
}

} // namespace

void Outline::Describe(Type<Outline>& type)
{
    type.Folder("models")
        .Field("points", &Outline::_points, Required)
        .Field("rounding", &Outline::_rounding)
        .Field("width", &Outline::_width)
        .Check([](const Outline& outline) { return outline._points.size() >= (outline._width > 0 ? 2U : 3U); },
               "a path needs two points or more, and an area three");
}

std::vector<float> Outline::Crossings(float z) const
{
    std::vector<float> crossings;
    for (size_t index = 0; index < _edge.size(); ++index)
    {
        const Vector2 from = _edge[index];
        const Vector2 to = _edge[(index + 1) % _edge.size()];
        // Counting z itself on one side only makes a corner on the line count once where the edge
        // passes through, so crossings come in pairs. Level edges drop out, which also avoids a
        // division by zero.
        if ((from.y <= z) != (to.y <= z))
            crossings.push_back(Lerp(from.x, to.x, InverseLerp(from.y, to.y, z)));
    }
    std::ranges::sort(crossings);
    return crossings;
}

bool Outline::Contains(Vector2 point) const
{
    return std::ranges::count_if(Crossings(point.y), [&](float x) { return x < point.x; }) % 2 == 1;
}

void Outline::OnLoaded()
{
    _edge = _points;
    for (int cut = 0; cut < _rounding; ++cut)
        _edge = CutCorners(_edge, _width <= 0);
    if (_width > 0)
        _edge = Widened(_edge, _width);

    float area = 0;
    for (size_t index = 0; index < _edge.size(); ++index)
    {
        const Vector2 next = _edge[(index + 1) % _edge.size()];
        // Sums to twice the area, above zero when the points run anticlockwise. Each point is
        // `next` once, so the bounds miss none.
        area += _edge[index].x * next.y - _edge[index].y * next.x;
        _min = glm::min(_min, next);
        _max = glm::max(_max, next);
    }
    if (area < 0)
        std::ranges::reverse(_edge);
}

void Slope::Band::Describe(Type<Band>& type)
{
    type.Field("out", &Band::out)
        .Field("y", &Band::y)
        .Field("color", &Band::color)
        .Field("endColor", &Band::endColor)
        .Field("rough", &Band::rough);
}

void Slope::Describe(Type<Slope>& type)
{
    type.Folder("models").Field("bands", &Slope::bands, Required);
}

} // namespace Engine
