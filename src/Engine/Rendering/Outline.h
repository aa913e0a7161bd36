#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"

#include <optional>
#include <vector>

namespace Engine
{

/// An area of the ground plane, drawn with a few points of [x, z] whose corners are then rounded off.
class Outline : public Asset
{
public:
    static void Describe(Type<Outline>& type);

    /// Anticlockwise.
    const std::vector<Vector2>& Edge() const { return _edge; }
    Vector2 Min() const { return _min; }
    Vector2 Max() const { return _max; }
    /// Where the line of that z enters and leaves the area: pairs of x, from left to right.
    std::vector<float> Crossings(float z) const;
    bool Contains(Vector2 point) const;

private:
    void OnLoaded() override;

    std::vector<Vector2> _points;
    int _rounding = 2; ///< How often each corner is cut.
    float _width = 0;  ///< Above zero, the points are the middle of a path this wide.
    std::vector<Vector2> _edge;
    Vector2 _min{INFINITY};
    Vector2 _max{-INFINITY};
};

/// How ground falls away from an outline: a shore, a cliff, a fringe of foam.
class Slope : public Asset
{
public:
    /// From the band before it to a ring `out` beyond the outline at the height `y`.
    struct Band
    {
        static void Describe(Type<Band>& type);

        float out = 0;
        float y = 0;
        Color color;
        std::optional<Color> endColor;
        float rough = 0; ///< How far the ring's corners stray.
    };

    static void Describe(Type<Slope>& type);

    std::vector<Band> bands;
};

} // namespace Engine
