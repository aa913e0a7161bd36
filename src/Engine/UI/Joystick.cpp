/*
 * Turns a touch into a direction: a press shows the base under the finger, a drag moves the handle
 * within the base's radius, and the lift zeroes the direction and hides the base.
 */
#include "Engine/UI/Joystick.h"

#include "Engine/Content/Type.h"

namespace Engine
{

void Joystick::Describe(Type<Joystick>& type)
{
    type.Field("base", &Joystick::_base, Required)
        .Field("handle", &Joystick::_handle, Required)
        .Field("deadZone", &Joystick::_deadZone)
        .Check([](const Joystick& stick) { return stick._deadZone >= 0; }, "the dead zone cannot be negative");
}

void Joystick::OnPointerDown(const PointerEvent& event)
{
    _base->GetGameObject().SetActive(true);
    _base->GetTransform().SetPosition({event.position, 0});
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event)
{
    Transform& base = _base->GetTransform();
    const float radius = std::max(_base->Width() / 2, 1.0f);
    const Vector2 pull(base.InverseTransformPoint({event.position, 0}));
    const Vector2 reach = glm::length(pull) > radius ? Normalized(pull) * radius : pull;
    // With a radius of 100 and a pull of 130, the base moves 30 towards the finger, which then
    // lies on its rim.
    if (_follows)
        base.SetPosition(base.TransformPoint({pull - reach, 0}));

    _handle->SetAnchoredPosition(reach);
    _direction = glm::length(reach) > _deadZone * radius ? reach / radius : Vector2();
}

void Joystick::OnPointerUp()
{
    _direction = {};
    _base->GetGameObject().SetActive(false);
}

} // namespace Engine
