#pragma once

#include "Engine/UI/UIElement.h"

namespace Engine
{

/// Points are in the space of the screen canvases.
struct PointerEvent
{
    Vector2 position;
};

/// Takes the touches that land in its rectangle or on a ray-cast target below it. If its own object has a graphic
/// that is a ray-cast target, that decides instead of the rectangle.
class Control : public UIElement
{
public:
    /// A backdrop control gets only the touches that hit nothing else, and ray casts do not see it.
    virtual bool IsBackdrop() const { return false; }
    /// A control that scrolls takes over a touch from the controls below it once the finger has moved.
    virtual bool Scrolls() const { return false; }
    /// While it moves fast it takes a touch over at once: that touch is meant to stop it.
    virtual bool IsCoasting() const { return false; }

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Every frame while the finger is down.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// Also when the touch is taken over, or the control is disabled under the finger.
    virtual void OnPointerUp() {}
    /// After `OnPointerUp`, when the finger was lifted on the control.
    virtual void OnPointerClick() {}
};

} // namespace Engine
