#pragma once

#include "ArcadeIdle/Units/BaseUnitBehaviour.h"

namespace Implementations::Arcade
{

/// Keeps a marker over the head of a unit's target.
class UnitTargetPointer : public Component
{
public:
    static void Describe(Type<UnitTargetPointer>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Follow(); }

    void Show();
    void Hide();
    void Follow() const;

    Ref<BaseUnitBehaviour> _unit;
    Ref<GameObject> _pointer;
    Vector3 _offset;
    Ref<Transform> _target;
};

} // namespace Implementations::Arcade
