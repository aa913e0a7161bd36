/*
 * Sets up the player's stats, health and three states, then drives whichever state is current.
 * Construct supplies the boosts and the stat levels, and Awake builds the states that Update
 * ticks. Update settles the target first, so that the state acts on a fresh one. Health events
 * lead to ReactToDamage and Die, and ResetState readies the same object for another life.
 */
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"

#include "ArcadeIdle/Stats/LevelledStats.h"
#include "ArcadeIdle/Units/Player/PlayerStates.h"
#include "ArcadeIdle/Units/TargetDetector.h"
#include "ArcadeIdle/Units/UnitParameters.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Scene.h"

namespace Implementations::Arcade
{

namespace
{
constexpr int ComboLength = 6;
constexpr int DamageReactions = 3;
constexpr float LethalHeight = -4;
} // namespace

void PlayerBehaviour::Describe(Type<PlayerBehaviour>& type)
{
    type.Base<BaseUnitBehaviour>()
        .Field("_attackCurve", &PlayerBehaviour::_attackCurve, Required)
        .Field("_minMovementSpeed", &PlayerBehaviour::_minMovementSpeed)
        .Field("_dashSpeed", &PlayerBehaviour::_dashSpeed)
        .Check([](const PlayerBehaviour& player) { return player._minMovementSpeed <= 1; },
               "_minMovementSpeed is a fraction, and cannot be above 1");
}

void PlayerBehaviour::Construct(InputManager& input, ::Game::SaveSystem::SaveManager& saveManager,
                                BoostsManager& boostsManager)
{
    _input = &input;
    _saveManager = &saveManager;
    _boostsManager = boostsManager;

    // The stat objects outlive the scene, with the levels last written into them.
    const std::vector<IStatsAttribute*> stats{Data().GetStat<MaxHealthStat>(), Data().GetStat<DamageStat>()};
    // Clears what an earlier scene left behind, so that LoadData starts from level 0.
    for (IStatsAttribute* stat : stats)
        stat->SetLevel(0);
    _statsManager.emplace(*_saveManager, "player_stats", stats);
    _statsManager->LoadData();
    // Subscribed only after loading, so nothing that the load raises reaches OnStatUpgraded.
    _statsManager->OnStatUpgraded.Subscribe(this, &PlayerBehaviour::OnStatUpgraded);
}

StatsManager& PlayerBehaviour::Stats()
{
    return _statsManager.value();
}

float PlayerBehaviour::Damage() const
{
    return Data().GetStat<DamageStat>()->Damage() * _boostsManager->Multiplier<DamageMultiplierStat>();
}

void PlayerBehaviour::Awake()
{
    SetupHealth();
    // The combat state keeps a reference to this object, so it has to be made first. It is also
    // declared before that state, and so is destroyed after it.
    _attackBehaviour = std::make_unique<PlayerAttackBehaviour>(*this, GetAnimator(), EventsListener(), _attackCurve,
                                                               ComboLength, _attackRadius);
    GetHealth().OnDamageTaken.Subscribe(this, &PlayerBehaviour::ReactToDamage);
    GetHealth().OnOver.Subscribe(this, &PlayerBehaviour::Die);

    const NavMeshMovement movement(Agent(), _rotationSpeed);
    // Speeds and radii are copied into the states here, so a later change to these fields does not
    // reach them. The movement is passed by value too, which gives the running and dashing states
    // a copy each.
    _movementState = std::make_unique<PlayerMovementState>(*this, *_input, *_boostsManager, movement, _movementSpeed,
                                                           _minMovementSpeed, _attackRadius);
    _dashState = std::make_unique<PlayerDashState>(*this, movement, _dashSpeed, _attackRadius);
    _combatState = std::make_unique<PlayerAttackState>(*this, *_input, *_attackBehaviour, _attackRadius);
    _stateMachine.ChangeState(MovementState());
}

void PlayerBehaviour::Update()
{
    Health& health = GetHealth();
    if (health.IsDead())
        return;
    if (TickScan())
        FindTarget();
    // A target is dropped at the same radius within which the detector picks one.
    if (TargetExtist() && !_targetDetector->IsInRange(*Target()))
        ResetTarget();
    // A fall is dealt as a hit for the full maximum health, so it takes the same path through
    // Health as a death in combat.
    if (BodyPosition().y < LethalHeight)
        TakeHit(health.MaxHealth(), Body());
    // Asked again because the fall above may have killed the player in this very frame, and a dead
    // player's state must not run.
    if (!health.IsDead())
        _stateMachine.CurrentState()->Update();
}

void PlayerBehaviour::FindTarget()
{
    ICombatTarget* found = _targetDetector->GetTarget();
    // A tie keeps the present target: while one of priority 1 is held, another 1 is ignored and a
    // 2 takes over.
    if (found != nullptr && (!TargetExtist() || found->Priority() > Target()->Priority()))
        SetTarget(found);
}

void PlayerBehaviour::ResetState()
{
    Body().SetActive(false);
    SetupHealth();
    ResetTarget();
    // A tap made before the reset must not start a swing after it.
    requireAttack = false;
    _stateMachine.ChangeState(MovementState());
    // Leaving combat scans for a target, which nobody hears of while the object is off; the next scan finds it again.
    ResetTarget();
    Body().SetActive(true);
}

void PlayerBehaviour::OnStatUpgraded(const IStatsAttribute& stat) const
{
    // Damage needs no such step, because Damage() reads its stat afresh at each call.
    if (typeid(stat) == typeid(MaxHealthStat))
        SetupHealth();
}

void PlayerBehaviour::ReactToDamage()
{
    // A lethal hit is left to Die, so the TakeDamage trigger is not set beside Dead.
    if (GetHealth().IsDead())
        return;
    GetAnimator().SetFloat(UnitParameters::DamageNum, static_cast<float>(_damageNum));
    GetAnimator().SetTrigger(UnitParameters::TakeDamage);
    // Runs 0, 1, 2 and back to 0, so successive hits pass different numbers to the animator.
    _damageNum = (_damageNum + 1) % DamageReactions;
    OnDamageTaken.Invoke(*this);
}

void PlayerBehaviour::Die()
{
    // The target is let go before the listeners below hear of the death.
    ResetTarget();
    GetAnimator().SetTrigger(UnitParameters::Dead);
    OnDied.Invoke(*this);
    OnDestroyed.Invoke(*this);
}

} // namespace Implementations::Arcade
