/*
 * Interpolates between keys with cubic Hermite spans whose slopes come from the neighbouring keys.
 * Spans are divided by their length in time, so times must strictly rise: Read checks this, and
 * keys given in code must keep to it.
 */
#include "Engine/Content/Curve.h"

#include "Engine/Content/Type.h"

namespace Engine
{

float Curve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    const auto after = std::ranges::find_if(_keys, [time](Vector2 key) { return key.x > time; });
    // A single key always ends here, so SlopeAt can count on two.
    if (after == _keys.begin() || after == _keys.end())
        return after == _keys.begin() ? _keys.front().y : _keys.back().y;

    const auto index = static_cast<size_t>(after - _keys.begin());
    const Vector2 from = _keys[index - 1];
    const Vector2 span = _keys[index] - from;
    const float t = (time - from.x) / span.x;
    const float slopes = (1 - t) * SlopeAt(index - 1) - t * SlopeAt(index);
    // With keys (0, 0) and (2, 10), time 0.5 gives t = 0.25 and slopes = 2.5, hence 1.5625 +
    // 0.9375 = 2.5.
    return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * slopes;
}

void Curve::Read(const ContentNode& node, Reader& reader)
{
    if (node.IsScalar())
        _keys = {{0, node.AsFloat()}};
    else
        ReadValue(_keys, node, reader);
    if (std::ranges::adjacent_find(_keys, [](Vector2 key, Vector2 next) { return key.x >= next.x; }) != _keys.end())
        node.Fail("the keys of '{}' must rise in time", node.Key());
}

float Curve::SlopeAt(size_t index) const
{
    const auto slopeTo = [this](size_t key)
    {
        const Vector2 span = _keys[key] - _keys[key - 1];
        return span.y / span.x;
    };
    // At either end both slopes are those of the one adjoining span.
    const float before = slopeTo(std::max<size_t>(index, 1));
    const float after = slopeTo(std::min(index + 1, _keys.size() - 1));
    // The harmonic mean keeps each span monotone.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace Engine
