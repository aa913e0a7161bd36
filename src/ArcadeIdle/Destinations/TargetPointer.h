#pragma once

#include "Engine/Engine.h"

namespace Implementations::Arcade
{

/// The marker that hovers for a while over where a quest leads.
class TargetPointer : public Component
{
public:
    static void Describe(Type<TargetPointer>& type);

    /// Does nothing while a target is being shown.
    Task<> SetTarget(Ref<Transform> target);

private:
    void Update() override;
    void FollowTarget() const;

    Ref<Transform> _pointer;
    Vector3 _offset;
    float _defaultTime = 3; // seconds
    Ref<Transform> _target;
};

} // namespace Implementations::Arcade
