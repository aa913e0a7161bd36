/*
 * Runs an enemy's life from spawn to death and back. `Construct` and `Awake` prepare stats, states
 * and subscriptions; `ResetState` then brings the enemy into play, and may do so again after each
 * death. Each frame `Update` looks for a target if allowed and then lets the current state act.
 * Damage and death arrive as health events, outside that loop.
 */
#include "ArcadeIdle/Units/Enemies/CommonEnemyBehaviour.h"

#include "ArcadeIdle/Destinations/DestinationsController.h"
#include "ArcadeIdle/Level/LevelManager.h"
#include "ArcadeIdle/Navigation/NavMeshController.h"
#include "ArcadeIdle/Units/Enemies/CommonEnemyStates.h"
#include "ArcadeIdle/Units/TargetDetector.h"
#include "ArcadeIdle/Units/UnitParameters.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Game/Tools/Animation/AnimatorTools.h"

namespace Implementations::Arcade
{

void CommonEnemyBehaviour::Describe(Type<CommonEnemyBehaviour>& type)
{
    type.Base<BaseUnitBehaviour>()
        .Field("_mainCollider", &CommonEnemyBehaviour::_mainCollider, Required)
        .Field("_destinationKey", &CommonEnemyBehaviour::_destinationKey)
        .Field("_level", &CommonEnemyBehaviour::_level)
        .Field("_ignoreStun", &CommonEnemyBehaviour::_ignoreStun)
        .Field("_chasingRadius", &CommonEnemyBehaviour::_chasingRadius)
        .Field("_attackRate", &CommonEnemyBehaviour::_attackRate);
}

void CommonEnemyBehaviour::Construct(LevelManager& levelManager, DestinationsController& destinationsController,
                                     NavMeshController& navMeshController)
{
    _levelManager = levelManager;
    _destinationsController = destinationsController;
    _navMeshController = navMeshController;
    _statsManager = std::make_unique<EnemyStatsManager>(_level, Data().Stats());
    // Stays off until `EnableAgent` finds the navigation mesh ready.
    Agent().SetEnabled(false);
}

void CommonEnemyBehaviour::Awake()
{
    const NavMeshMovement movement(Agent(), _rotationSpeed);
    // The idle and chasing states take the enemy's present position as home, so it must already
    // stand at its post when `Awake` runs. Later calls of `ResetState` do not move that home.
    _idleState = std::make_unique<AI::CommonEnemyIdleState>(*this, movement, _movementSpeed);
    _chasingState =
        std::make_unique<AI::CommonEnemyChasingState>(*this, movement, _movementSpeed, _chasingRadius, _attackRadius);
    _attackState = std::make_unique<AI::CommonEnemyAttackState>(*this, _attackRate, _attackRadius, _ignoreStun);
    _stateMachine.ChangeState(IdleState());

    OnTargetAppeared.Subscribe(this, [this] { BlendAlertness(1); });
    OnTargetDisappeared.Subscribe(this, [this] { BlendAlertness(0); });
    GetHealth().OnDamageTaken.Subscribe(this, &CommonEnemyBehaviour::ReactToDamage);
    GetHealth().OnOver.Subscribe(this, &CommonEnemyBehaviour::Die);
    SetupHealth();
}

void CommonEnemyBehaviour::OnEnable()
{
    _levelManager->RegisterUnit(*this);
}

void CommonEnemyBehaviour::Update()
{
    // A dead enemy keeps its last state, but the state no longer gets updates; `ResetState` makes
    // the switch to idle.
    if (GetHealth().IsDead())
        return;
    // The scan timer comes last in the condition, so it advances only while a target is wanted. A
    // scan that finds nothing passes null, which `SetTarget` ignores.
    if (searchTarget && !TargetExtist() && TickScan())
        SetTarget(_targetDetector->GetTarget());
    _stateMachine.CurrentState()->Update();
}

void CommonEnemyBehaviour::OnDisable()
{
    // The level manager may be gone before the enemy, for example when a scene is torn down.
    if (_levelManager)
        _levelManager->UnregisterUnit(*this);
}

void CommonEnemyBehaviour::ResetState()
{
    // Out of its death pose, even if its object was never switched off.
    if (GetHealth().IsDead())
        GetAnimator().SetController(GetAnimator().Controller());

    // Must follow the check for the death pose, which needs the old health, and precede
    // `EnableAgent`, which leaves the agent off for a dead enemy.
    SetupHealth();
    _stateMachine.ChangeState(IdleState());
    ResetTarget();
    // Not awaited: the rest of the reset finishes now, and the agent follows some frames later.
    EnableAgent();
    _mainCollider->SetEnabled(true);
    Body().SetActive(true);
    // A living enemy is filed already.
    _destinationsController->UnregisterDestination(*this);
    _destinationsController->RegisterDestination(*this);
    OnSpawned.Invoke(*this);
}

void CommonEnemyBehaviour::BlendAlertness(float value)
{
    constexpr float Speed = 1.5f;
    // Two blends running at once would pull the same animator parameter in different directions.
    _animatorRoutine.Stop();
    _animatorRoutine =
        StartRoutine(AnimatorTools::SettingFloat(GetAnimator(), UnitParameters::TargetExist, value, Speed));
}

void CommonEnemyBehaviour::ReactToDamage()
{
    if (!GetHealth().IsDead())
    {
        // Strikes back only when it has no target, so a second attacker does not draw it away.
        // This works even while `searchTarget` is false, so a hit on the way home starts a new
        // chase. An attacker without an `ICombatTarget` yields null and is ignored.
        if (const Ref<GameObject>& attacker = GetHealth().LastAttack().source; attacker && !TargetExtist())
            SetTarget(attacker->GetComponent<ICombatTarget>());
        if (!_ignoreStun)
            GetAnimator().SetTrigger(UnitParameters::TakeDamage);
    }
    // Raised for the killing blow as well.
    OnDamageTaken.Invoke(*this);
}

Task<> CommonEnemyBehaviour::Die()
{
    constexpr int LyingMilliseconds = 2000;

    // Raised first, while the target is still set; the attack state uses it to break off a swing.
    OnDied.Invoke(*this);
    ResetTarget();
    GetAnimator().SetTrigger(UnitParameters::Dead);
    // Agent and collider go off at once, so the body lying there for 2 seconds neither steers nor
    // collides. `OnDestroyed` comes only after that time.
    Agent().SetEnabled(false);
    _mainCollider->SetEnabled(false);
    _destinationsController->UnregisterDestination(*this);
    co_await Delay(LyingMilliseconds);
    OnDestroyed.Invoke(*this);
}

Task<> CommonEnemyBehaviour::EnableAgent()
{
    co_await NextFrame();
    // An agent needs a mesh to stand on, so this waits out any building that is under way, plus a
    // frame on either side.
    while (_navMeshController->IsBuildingArea())
        co_await NextFrame();
    co_await NextFrame();
    // The enemy may have been killed during the wait, and its agent must then stay off.
    Agent().SetEnabled(!GetHealth().IsDead());
}

} // namespace Implementations::Arcade
