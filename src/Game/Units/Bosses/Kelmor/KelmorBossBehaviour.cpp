/*
 * Switches Kelmor between his human body and the fireball, and announces each change for bars and
 * audio to follow. TakeForm does the work that both directions share, and the public methods add
 * the event of their own direction. The states built here call those methods as they enter and
 * leave.
 */
#include "Game/Units/Bosses/Kelmor/KelmorBossBehaviour.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Game/Units/Bosses/Kelmor/FireEnemyStates.h"

namespace Game
{

void KelmorBossBehaviour::Describe(Type<KelmorBossBehaviour>& type)
{
    type.Base<BaseEnemy>()
        .Field("DefaultRotation", &KelmorBossBehaviour::DefaultRotation)
        .Field("_fireballProjectile", &KelmorBossBehaviour::_fireballProjectile)
        .Field("_fireballParticles", &KelmorBossBehaviour::_fireballParticles)
        .Field("_wallFeetPoint", &KelmorBossBehaviour::_wallFeetPoint, Required)
        .Field("_mainMeshObjects", &KelmorBossBehaviour::_mainMeshObjects)
        .Field("_aimLayerMask", &KelmorBossBehaviour::_aimLayerMask);
}

void KelmorBossBehaviour::TransformToFireball()
{
    // OnImmortalChanges goes out from within TakeForm, so its listeners run before those of
    // OnBecameFireball.
    TakeForm(true);
    OnBecameFireball.Invoke();
}

void KelmorBossBehaviour::TransformToHuman()
{
    TakeForm(false);
    OnBecameHuman.Invoke();
}

void KelmorBossBehaviour::ToggleImmortal(bool isActive)
{
    BaseEnemy::ToggleImmortal(isActive);
    OnImmortalChanges.Invoke(isActive);
}

void KelmorBossBehaviour::ToggleFireTransformFX(bool active, Vector3 direction) const
{
    if (!_fireballParticles)
        return;
    _fireballParticles->SetActive(active);
    if (auto* particles = _fireballParticles->GetComponentInChildren<ParticleSystem>(); active && particles != nullptr)
        particles->Play();
    _fireballParticles->GetTransform().SetRotation(LookRotation(direction));
}

void KelmorBossBehaviour::InitializeStateMachine()
{
    _idleState = std::make_unique<FireEnemyIdleState>(*this);
    _aggroState = std::make_unique<FireEnemyAggroState>(*this);
    // The mask is copied into the state, so a later change of the field does not reach it.
    _attackState = std::make_unique<FireEnemyAttackState>(*this, _aimLayerMask);
    // Comes last, as IdleState() is null until the states are built.
    _stateMachine.ChangeState(IdleState());
}

void KelmorBossBehaviour::TakeForm(bool fireball)
{
    for (const Ref<GameObject>& object : _mainMeshObjects)
        object->SetActive(!fireball);
    // The projectile may be left unset, but each entry of the mesh list has to be filled.
    if (_fireballProjectile)
        _fireballProjectile->SetActive(fireball);
    _collider->SetTrigger(fireball);
    ToggleImmortal(fireball);
}

} // namespace Game
