/*
 * Sets up the leaping enemy, feeds its state machine and takes the enemy apart on death. Awake
 * gathers the components, then Setup, run from Start, copies the settings, prepares the detector
 * and the health, builds the states and raises OnCreated last. After that each frame and physics
 * step is passed to the current state, until the health's event calls HandleDeath.
 */
#include "Game/Units/Enemies/Legacy/Enemy.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Game/Units/Enemies/Legacy/CommonEnemyStates.h"
#include "Game/Units/Health/IDestroyable.h"

EnemyState::EnemyState(Enemy& enemy) : _enemy(enemy)
{
}

void Enemy::Describe(Type<Enemy>& type)
{
    type.Field("_data", &Enemy::_data, Required)
        .Field("_collider", &Enemy::_collider, Required)
        .Field("_centerTransform", &Enemy::_centerTransform, Required)
        .Field("_aimLayerMask", &Enemy::_aimLayerMask, Required)
        .Field("_weaponObjects", &Enemy::_weaponObjects)
        .Field("_deathDealers", &Enemy::_deathDealers)
        .Field("_shield", &Enemy::_shield)
        .Field("_fireballProjectile", &Enemy::_fireballProjectile)
        .Field("_fireballParticles", &Enemy::_fireballParticles)
        .Field("_mainMeshObjects", &Enemy::_mainMeshObjects)
        .Action("ToggleImmortal", &Enemy::ToggleImmortal)
        .Action("TransformToFireball", &Enemy::TransformToFireball)
        .Action("TransformToHuman", &Enemy::TransformToHuman)
        .Action("ToggleFireTransformFX", &Enemy::ToggleFireTransformFX);
}

void Enemy::Awake()
{
    _health = RequireComponent<Health>();
    _ragdoll = RequireComponent<HumanoidRagdoll>();
    _rigidbody = RequireComponent<Rigidbody>();
    _animator = RequireComponent<Animator>();
    _playerDetector = RequireComponent<PlayerDetector>();
}

void Enemy::Setup()
{
    _type = _data->Type;
    _speed = _data->Speed;
    _aggroDuration = _data->AggroDuration;
    _distanceToWallDetect = _data->DistanceToWallDetect;
    _playerDetector->Setup(_data->ViewRadius);
    _health->Setup(_data->MaxHealth);
    // Comes after the settings are copied, because the attack state takes the wall distance by
    // value when it is built.
    InitializeStateMachine(_type);
    OnCreated.Invoke();
}

void Enemy::InitializeStateMachine(EnemyType type)
{
    // With another type the machine stays without a state, which is why Update and FixedUpdate
    // test for null.
    if (type != EnemyType::Common)
        return;
    IdleState = std::make_unique<Implementations::AI::CommonEnemyIdleState>(*this);
    AggroState = std::make_unique<CommonEnemyAggroState>(*this);
    AttackState =
        std::make_unique<Implementations::AI::CommonEnemyAttackState>(*this, _aimLayerMask, _distanceToWallDetect);
    // Entered only when all three exist, since the states find each other through these pointers.
    StateMachine.ChangeState(IdleState.get());
}

void Enemy::Update()
{
    if (IState* state = StateMachine.CurrentState())
        state->Update();
}

void Enemy::FixedUpdate()
{
    if (IState* state = StateMachine.CurrentState())
        state->FixedUpdate();
}

void Enemy::OnCollisionEnter(const Collision& collision)
{
    if (auto* prop = collision.other.GetComponent<IDestroyable>())
        prop->Destroy(collision.contacts.front().point);
}

void Enemy::ToggleImmortal(bool isActive)
{
    _health->ToggleImmortal(isActive);
    OnImmortalChanges.Invoke(isActive);
}

void Enemy::ToggleShieldActivation(bool isActive) const
{
    if (_shield)
        _shield->ToggleActivation(isActive);
}

// Immortality goes with the form. HandleDeath returns to the human form, so it also ends
// immortality and raises OnImmortalChanges with false, even if the enemy was never a fireball.
void Enemy::SetFireballForm(bool isFireball)
{
    for (const Ref<GameObject>& mesh : _mainMeshObjects)
        mesh->SetActive(!isFireball);
    if (_fireballProjectile)
        _fireballProjectile->SetActive(isFireball);
    ToggleImmortal(isFireball);
}

void Enemy::ToggleFireTransformFX(bool isActive, Vector3 direction) const
{
    if (!_fireballParticles)
        return;
    _fireballParticles->SetActive(isActive);
    if (auto* particles = _fireballParticles->GetComponentInChildren<ParticleSystem>();
        isActive && particles != nullptr)
        particles->Play();
    // The direction is applied when the effect is switched off as well as on.
    _fireballParticles->GetTransform().SetRotation(LookRotation(direction));
}

void Enemy::DropWeapon() const
{
    for (const Ref<GameObject>& weapon : _weaponObjects)
    {
        // Without a parent the weapon no longer follows the body, and its new Rigidbody lets it
        // fall.
        weapon->GetTransform().SetParent(nullptr);
        weapon->AddComponent<Rigidbody>();
    }
}

void Enemy::DisableDeathDealers() const
{
    for (const Ref<DeathDealer>& dealer : _deathDealers)
        dealer->GetGameObject().SetActive(false);
}

void Enemy::HandleDeath()
{
    _ragdoll->Kill(_health->LastAttack().DirectionTo(GetTransform().Position()));
    _ragdoll->SetDeathRagdollSettings();
    _collider->SetEnabled(false);
    DropWeapon();
    DisableDeathDealers();
    TransformToHuman();
    // Death does not leave the current state, so the attack's Exit, which otherwise lowers the
    // shield, does not run here.
    ToggleShieldActivation(false);
    // Set before the event, so that listeners already find the enemy dead. Disabling comes last
    // and stops the updates of the state that is still current.
    IsDead = true;
    OnDeath.Invoke(*this);
    SetEnabled(false);
}
