/*
 * Runs a practice target that has health but no states, movement or attacks. Damage plays a
 * reaction, and the end of its health switches the object off and reports it destroyed.
 * `ResetState` brings it back with full health.
 */
#include "ArcadeIdle/Units/Enemies/DummyBehaviour.h"

#include "ArcadeIdle/Units/UnitParameters.h"
#include "Engine/Animation/Animator.h"

namespace Implementations::Arcade
{

void DummyBehaviour::Describe(Type<DummyBehaviour>& type)
{
    type.Field("_health", &DummyBehaviour::_health, Required)
        .Field("_animator", &DummyBehaviour::_animator, Required)
        .Field("_controller", &DummyBehaviour::_controller, Required)
        .Field("_head", &DummyBehaviour::_head, Required)
        .Field("_maxHealth", &DummyBehaviour::_maxHealth)
        .Field("_priority", &DummyBehaviour::_priority);
}

void DummyBehaviour::Awake()
{
    _health->OnDamageTaken.Subscribe(this, [this] { _animator->SetTrigger(UnitParameters::TakeDamage); });
    _health->OnOver.Subscribe(this, &DummyBehaviour::Die);
    _health->Setup(_maxHealth);
}

void DummyBehaviour::ResetState()
{
    // Health is refilled before the object is shown and announced, so listeners to `OnSpawned`
    // find it ready.
    _health->Setup(_maxHealth);
    Body().SetActive(true);
    OnSpawned.Invoke(*this);
}

void DummyBehaviour::Die()
{
    // Disappears at once, with no time lying dead, and is already switched off when `OnDestroyed`
    // is raised.
    Body().SetActive(false);
    OnDestroyed.Invoke(*this);
}

} // namespace Implementations::Arcade
