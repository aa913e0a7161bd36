/*
 * Places a marker over the head of a unit's current target. The unit's events switch it on through
 * Show and off through Hide, and LateUpdate keeps it in place through Follow.
 */
#include "ArcadeIdle/Units/UnitTargetPointer.h"

namespace Implementations::Arcade
{

void UnitTargetPointer::Describe(Type<UnitTargetPointer>& type)
{
    type.Field("_unit", &UnitTargetPointer::_unit, Required)
        .Field("_pointer", &UnitTargetPointer::_pointer, Required)
        .Field("_offset", &UnitTargetPointer::_offset);
}

void UnitTargetPointer::OnEnable()
{
    _unit->OnTargetAppeared.Subscribe(this, &UnitTargetPointer::Show);
    _unit->OnTargetDisappeared.Subscribe(this, &UnitTargetPointer::Hide);
}

void UnitTargetPointer::OnDisable()
{
    // With the unit's reference empty, there are no events left to leave.
    if (!_unit)
        return;
    _unit->OnTargetAppeared.Unsubscribe(this);
    _unit->OnTargetDisappeared.Unsubscribe(this);
}

void UnitTargetPointer::Show()
{
    const ICombatTarget* target = _unit->Target();
    if (target == nullptr)
        return;
    _target = target->Head();
    // Moved before it is switched on, so it does not appear at the previous target first.
    Follow();
    _pointer->SetActive(true);
}

void UnitTargetPointer::Hide()
{
    _target = nullptr;
    _pointer->SetActive(false);
}

void UnitTargetPointer::Follow() const
{
    // Empty while no target is shown, and then the marker stays where it is.
    if (_target)
        _pointer->GetTransform().SetPosition(_target->Position() + _offset);
}

} // namespace Implementations::Arcade
