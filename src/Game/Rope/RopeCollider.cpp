/*
 * Stretches a capsule between the two ends of a rope and takes hits on its behalf. A hit that uses
 * up the health switches the object off and announces the cut, and the listeners then read
 * CutPosition.
 */
#include "Game/Rope/RopeCollider.h"

namespace Implementations
{

void RopeCollider::Describe(Type<RopeCollider>& type)
{
    type.Field("OnCutEvent", &RopeCollider::OnCutEvent)
        .Field("_collider", &RopeCollider::_collider, Required)
        .Field("_startPoint", &RopeCollider::_startPoint, Required)
        .Field("_endPoint", &RopeCollider::_endPoint, Required)
        .Field("_currentHealth", &RopeCollider::_currentHealth);
}

void RopeCollider::ChangeHealth(int amount, Ref<GameObject> source)
{
    // Damage is a negative amount: with the default health of 1, a hit of -1 cuts the rope.
    _currentHealth += amount;
    // Must be stored before the events, whose listeners place pieces and effects by it.
    _cutPosition = source->GetTransform().Position();
    if (_currentHealth <= 0)
    {
        GetGameObject().SetActive(false);
        OnCutEvent.Invoke();
        OnCut.Invoke();
    }
    OnHealthChanged.Invoke();
}

void RopeCollider::LateUpdate()
{
    const Vector3 start = _startPoint->Position();
    const Vector3 span = _endPoint->Position() - start;
    _collider->SetHeight(glm::length(span));
    // The capsule is centred on its position, so it goes halfway along the span.
    _collider->GetTransform().SetPosition(start + span / 2.0f);
    _collider->GetTransform().SetRotation(FromToRotation(Axis3::Up, span));
}

} // namespace Implementations
