/*
 * Shifts a target transform against an animator's float in each late update, scaled by a strength.
 */
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"

namespace Implementations::Effects
{

/// Moves a transform against the owl's animated "VerticalOffset".
class OwlFlyingOffset final : public Component
{
public:
    static void Describe(Type<OwlFlyingOffset>& type)
    {
        type.Field("_owlAnimator", &OwlFlyingOffset::_owlAnimator, Required)
            .Field("_offsetTarget", &OwlFlyingOffset::_offsetTarget, Required)
            .Field("_offsetStrength", &OwlFlyingOffset::_offsetStrength);
    }

private:
    void LateUpdate() override
    {
        const Vector3 offset = Axis3::Up * _owlAnimator->GetFloat("VerticalOffset") * _offsetStrength;
        // Last frame's shift is taken back before the new one goes on, so offsets never pile up.
        // When the offset grows from 2 to 3, the target sinks by 1.
        _offsetTarget->SetLocalPosition(_offsetTarget->LocalPosition() + _lastOffset - offset);
        _lastOffset = offset;
    }

    Ref<Animator> _owlAnimator;
    Ref<Transform> _offsetTarget;
    float _offsetStrength = 0;
    Vector3 _lastOffset;
};

} // namespace Implementations::Effects
