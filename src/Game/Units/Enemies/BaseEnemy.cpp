/*
 * Carries an enemy from start-up to death. Awake finds the components, Setup copies the tuning
 * data and builds the states, and from then on Update and FixedUpdate go to the current state.
 * Health events are heard between OnEnable and OnDisable: a loss is passed on through OnDamaged,
 * and the end of health leads to HandleDeath, which lets the ragdoll fall and shuts the enemy
 * down.
 */
#include "Game/Units/Enemies/BaseEnemy.h"

#include "Game/Units/Health/HumanoidRagdoll.h"

namespace Game
{

void BaseEnemy::Describe(Type<BaseEnemy>& type)
{
    type.Field("_data", &BaseEnemy::_data, Required)
        .Field("_collider", &BaseEnemy::_collider, Required)
        .Field("_centerTransform", &BaseEnemy::_centerTransform, Required)
        .Field("_weaponObjects", &BaseEnemy::_weaponObjects)
        .Field("_deathDealers", &BaseEnemy::_deathDealers)
        .Action("ToggleImmortal", &BaseEnemy::ToggleImmortal);
}

void BaseEnemy::Awake()
{
    _rigidbody = GetComponent<Rigidbody>();
    _animator = GetComponent<Animator>();
    _playerDetector = GetComponent<PlayerDetector>();
    _health = &RequireComponent<Health>();
    _ragdoll = GetComponent<HumanoidRagdoll>();
}

void BaseEnemy::OnEnable()
{
    _health->OnOver.Subscribe(this, &BaseEnemy::HandleDeath);
    _health->OnChanged.Subscribe(this, &BaseEnemy::HandleTakingDamage);
}

void BaseEnemy::OnDisable()
{
    _health->OnOver.Unsubscribe(this, &BaseEnemy::HandleDeath);
    _health->OnChanged.Unsubscribe(this, &BaseEnemy::HandleTakingDamage);
}

void BaseEnemy::Setup()
{
    _speed = _data->Speed;
    _aggroDuration = _data->AggroDuration;
    _distanceToWallDetect = _data->DistanceToWallDetect;
    _playerDetector->Setup(_data->ViewRadius);
    _health->Setup(_data->MaxHealth);
    // Comes after the values above, so that the states find speed, detector and health ready.
    // OnCreated follows, so its listeners meet an enemy whose states exist.
    InitializeStateMachine();
    OnCreated.Invoke();
}

void BaseEnemy::Update()
{
    if (IState* state = _stateMachine.CurrentState())
        state->Update();
}

void BaseEnemy::FixedUpdate()
{
    if (IState* state = _stateMachine.CurrentState())
        state->FixedUpdate();
}

std::string BaseEnemy::CurrentStateName() const
{
    const auto* state = dynamic_cast<const Object*>(_stateMachine.CurrentState());
    return state != nullptr ? ClassNameOf(*state) : std::string();
}

void BaseEnemy::HandleTakingDamage(int val)
{
    if (val < 0)
        OnDamaged.Invoke(*this);
}

void BaseEnemy::HandleDeath()
{
    // The direction runs from the last attack to the enemy, which is away from the blow.
    _ragdoll->Kill(_health->LastAttack().DirectionTo(GetTransform().Position()));
    _ragdoll->SetDeathRagdollSettings();
    FinishDying();
}

void BaseEnemy::FinishDying()
{
    _collider->SetEnabled(false);
    DropWeapon();
    DisableDeathDealers();
    // Set before the event, so that listeners of OnDeath already read IsDead as true.
    _isDead = true;
    TriggerDeath();
    SetEnabled(false);
}

void BaseEnemy::DropWeapon() const
{
    for (const Ref<GameObject>& weapon : _weaponObjects)
    {
        if (!weapon)
            continue;
        weapon->GetTransform().SetParent(nullptr);
        // Made solid, or the weapon would drop through the ground once gravity acts on it.
        if (auto* collider = weapon->GetComponent<Collider>())
            collider->SetTrigger(false);

        auto* body = weapon->GetComponent<Rigidbody>();
        if (body == nullptr)
            body = &weapon->AddComponent<Rigidbody>();
        body->SetUseGravity(true);
        body->SetKinematic(false);
        // VelocityChange leaves mass out, so a heavy weapon and a light one gain the same speed.
        body->AddForce(weapon->GetTransform().Forward(), ForceMode::VelocityChange);
        weapon->SetLayer(IgnoreRaycastLayer);
    }
}

void BaseEnemy::DisableDeathDealers() const
{
    for (const Ref<DeathDealer>& dealer : _deathDealers)
        dealer->GetGameObject().SetActive(false);
}

void BaseEnemy::SetAnimatorFloatSmooth(std::string param, float val, float speed)
{
    // One routine serves every parameter, so starting a blend of one leaves an unfinished blend of
    // another where it stood.
    _animatorRoutine.Stop();
    _animatorRoutine = StartRoutine(BlendAnimatorFloat(std::move(param), val, speed));
}

Task<> BaseEnemy::BlendAnimatorFloat(std::string param, float val, float speed)
{
    const float start = _animator->GetFloat(param);
    float progress = 0;
    while (progress < 1)
    {
        // Speed moves the progress, not the value: at speed 2 and frames of 0.1 seconds it gains
        // 0.2 a frame, whatever the distance from start to val. Speed must be above zero, or the
        // loop never ends.
        progress = MoveTowards(progress, 1, speed * Time::Delta());
        _animator->SetFloat(param, Lerp(start, val, progress));
        co_await NextFrame();
    }
}

} // namespace Game
