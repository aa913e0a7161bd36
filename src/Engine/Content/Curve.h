#pragma once

#include "Engine/Core/Math.h"

#include <initializer_list>
#include <vector>

namespace Engine
{

class ContentNode;
class Reader;

/// A smooth function through keys that never overshoots them; with two keys, a straight line.
/// Authored as `[[time, value], ...]` in rising time, or as one number for a constant.
class Curve
{
public:
    Curve() = default;
    Curve(std::initializer_list<Vector2> keys) : _keys(keys) {}

    /// Outside the keys it holds the nearest one's value; without keys it is 0.
    float Evaluate(float time) const;
    void Read(const ContentNode& node, Reader& reader);
    bool empty() const { return _keys.empty(); }

private:
    float SlopeAt(size_t index) const;

    std::vector<Vector2> _keys;
};

} // namespace Engine
