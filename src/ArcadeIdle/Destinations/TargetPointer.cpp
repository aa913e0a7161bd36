/*
 * Shows a marker over one target for a set time, following it each frame, then hides it and
 * becomes free for another.
 */
#include "ArcadeIdle/Destinations/TargetPointer.h"

namespace Implementations::Arcade
{

void TargetPointer::Describe(Type<TargetPointer>& type)
{
    type.Field("_pointer", &TargetPointer::_pointer, Required)
        .Field("_offset", &TargetPointer::_offset)
        .Field("_defaultTime", &TargetPointer::_defaultTime);
}

Task<> TargetPointer::SetTarget(Ref<Transform> target)
{
    // A target that expired midway still counts as shown, because its wait is running and will
    // hide the pointer.
    if (_target || _target.IsExpired() || !target)
        co_return;
    _target = target;
    FollowTarget();
    _pointer->GetGameObject().SetActive(true);
    co_await DelaySeconds(_defaultTime);
    _pointer->GetGameObject().SetActive(false);
    _target = nullptr;
}

void TargetPointer::Update()
{
    FollowTarget();
}

void TargetPointer::FollowTarget() const
{
    if (_target)
        _pointer->SetPosition(_target->Position() + _offset);
}

} // namespace Implementations::Arcade
