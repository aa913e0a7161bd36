#pragma once

#include "Engine/UI/UIElement.h"

namespace Engine
{

class UIPainter;

/// Something drawn in its object's rectangle, over its parents and earlier siblings. `SetEnabled` hides it.
class Graphic : public UIElement
{
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Whether it stops touches. Off unless authored; a `Button` or `ScrollRect` needs no graphic to be touched.
    bool IsRaycastTarget() const { return _raycastTarget; }

    /// Whether a point within `rect` is on a solid part.
    virtual bool IsSolidAt(const Rect& /*rect*/, Vector2 /*point*/) const { return true; }
    virtual void Paint(UIPainter& painter, const Rect& rect) const = 0;

private:
    Color _color;
    bool _raycastTarget = false;
};

} // namespace Engine
