#pragma once

#include "Engine/Rendering/DrawList.h"

namespace Engine
{

/// Draws in the space of one UI object, under the tint of its ancestors.
class UIPainter
{
public:
    UIPainter(DrawList& list, const Matrix4& toOutput, float pixelsPerUnit, Color tint)
        : _list(list), _toOutput(toOutput), _pixelsPerUnit(pixelsPerUnit), _tint(tint)
    {
    }

    float PixelsPerUnit() const { return _pixelsPerUnit; }
    float Opacity() const { return _tint.a; }

    void AddRect(const Rect& rect, Color color, const TextureRegion& region);
    /// A slice of the rectangle from its centre, clockwise from the top up to a fraction of a turn.
    void AddSector(const Rect& rect, Color color, const TextureRegion& region, float to);

private:
    /// `color` is tinted already.
    DrawVertex VertexAt(Vector2 fraction, const Rect& rect, Color color, const TextureRegion& region) const;

    DrawList& _list;
    Matrix4 _toOutput;
    float _pixelsPerUnit;
    Color _tint;
};

inline Color Tinted(Color color, Color tint)
{
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

} // namespace Engine
