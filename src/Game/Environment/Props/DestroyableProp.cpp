/*
 * Breaks a prop into loose rigid bodies and passes the break on to linked props. Destroy hides the
 * whole model, scatters the parts, breaks the links, starts the clean-up if wanted and raises
 * OnDestroyed last. BoulderProp reaches the same path from a collision with a layer in its mask.
 */
#include "Game/Environment/Props/DestroyableProp.h"

void DestroyableProp::Describe(Type<DestroyableProp>& type)
{
    type.Field("_mainCollider", &DestroyableProp::_mainCollider)
        .Field("_defaultMeshRenderer", &DestroyableProp::_defaultMeshRenderer)
        .Field("_destroyableParts", &DestroyableProp::_destroyableParts)
        .Field("_destroyForce", &DestroyableProp::_destroyForce)
        .Field("_linkedProps", &DestroyableProp::_linkedProps)
        .Field("_autoDisable", &DestroyableProp::_autoDisable)
        .Field("_autoDisableTime", &DestroyableProp::_autoDisableTime)
        .Action("Destroy", static_cast<void (DestroyableProp::*)()>(&DestroyableProp::Destroy));
}

void DestroyableProp::Awake()
{
    if (!_mainCollider)
        _mainCollider = GetComponent<Collider>();
}

void DestroyableProp::Destroy(Vector3 hitPoint)
{
    if (_destroyed)
        return;
    // Set before the linked props are called: if A and B link to each other, B's call back into A
    // returns at the test above instead of recursing without end.
    _destroyed = true;

    if (_mainCollider)
        _mainCollider->SetEnabled(false);
    if (_defaultMeshRenderer)
        _defaultMeshRenderer->GetGameObject().SetActive(false);
    Scatter(hitPoint);
    for (const Ref<DestroyableProp>& linked : _linkedProps)
        linked->Destroy(linked->GetTransform().Position());
    if (_autoDisable)
        DisableParts();
    OnDestroyed.Invoke();
}

void DestroyableProp::Scatter(Vector3 hitPoint) const
{
    const Transform& model = _defaultMeshRenderer ? _defaultMeshRenderer->GetTransform() : GetTransform();
    // A point at the world origin means none was given, as from the overload without arguments,
    // and the model's position takes its place. The limit is on the squared length: a length of
    // 0.000001 gives 1e-12 and counts as none.
    const Vector3 origin = SqrLength(hitPoint) < 1e-10f ? model.Position() : hitPoint;
    for (const Ref<Rigidbody>& part : _destroyableParts)
    {
        part->GetTransform().SetParent(nullptr);
        part->GetGameObject().SetActive(true);
        part->SetKinematic(false);
        part->SetUseGravity(true);
        part->AddForce(Normalized(part->Position() - origin) * _destroyForce);
    }
}

Task<> DestroyableProp::DisableParts()
{
    co_await DelaySeconds(_autoDisableTime);
    for (const Ref<Rigidbody>& part : _destroyableParts)
    {
        if (part)
            part->GetGameObject().Destroy();
    }
}

namespace Implementations
{

void BoulderProp::Describe(Type<BoulderProp>& type)
{
    type.Base<DestroyableProp>()
        .Field("OnDestroyedEvent", &BoulderProp::OnDestroyedEvent)
        .Field("_destroyingMask", &BoulderProp::_destroyingMask);
}

void BoulderProp::OnCollisionEnter(const Collision& collision)
{
    // Destroy would return quietly on a second hit, but without the first test OnDestroyedEvent
    // would be raised again.
    if (IsDestroyed() || !_destroyingMask.Contains(collision.other.Layer()))
        return;
    Destroy(Axis3::Up);
    OnDestroyedEvent.Invoke();
}

} // namespace Implementations
