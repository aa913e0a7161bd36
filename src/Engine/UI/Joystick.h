#pragma once

#include "Engine/UI/Control.h"
#include "Engine/UI/RectTransform.h"

namespace Engine
{

/// An on-screen stick. It appears under a touch that lands in its rectangle and on no other UI, and never blocks a
/// ray cast. It uses none of the component steps, which are left to derived classes.
class Joystick : public Control
{
public:
    static void Describe(Type<Joystick>& type);

    /// At most 1 long, y up; zero from the frame in which the finger is lifted.
    Vector2 Direction() const { return _direction; }

    bool IsBackdrop() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp() override;

protected:
    explicit Joystick(bool follows) : _follows(follows) {}

private:
    bool _follows;
    Ref<RectTransform> _base; ///< Its radius is the pull that gives a full direction.
    Ref<RectTransform> _handle;
    float _deadZone = 0;
    Vector2 _direction;
};

/// Its base stays where the finger went down.
class AnchoredJoystick : public Joystick
{
public:
    AnchoredJoystick() : Joystick(false) {}
};

/// Its base is dragged along by a finger that leaves it.
class FollowingJoystick : public Joystick
{
public:
    FollowingJoystick() : Joystick(true) {}
};

} // namespace Engine
