/*
 * Joins the common unit with respawning and with being a destination found by key. The enemy owns
 * its three states and hands them out as plain pointers, so that each state can switch to another
 * through it. `Construct` makes the stats and `Awake` the states, and their getters may be used
 * only after that.
 */
#pragma once

#include "ArcadeIdle/Destinations/IDestination.h"
#include "ArcadeIdle/Stats/StatsManager.h"
#include "ArcadeIdle/Units/BaseUnitBehaviour.h"
#include "ArcadeIdle/Units/IRespawnable.h"

namespace Engine
{
class Collider;
}

namespace Implementations::Arcade
{

class DestinationsController;
class LevelManager;
class NavMeshController;

/// Guards the spot where it stands. It needs a spawner, because only `ResetState` puts it on the navigation mesh.
class CommonEnemyBehaviour : public BaseUnitBehaviour, public IRespawnable, public IDestination
{
public:
    static void Describe(Type<CommonEnemyBehaviour>& type);
    void Construct(LevelManager& levelManager, DestinationsController& destinationsController,
                   NavMeshController& navMeshController);

    GameObject& Body() const override { return GetGameObject(); }
    void ResetState() override;
    // Whoever heads for this enemy is given its head, not the root of its object.
    Transform& GetDestinationTarget() const override { return Head(); }
    const std::string& DestinationKey() const override { return _destinationKey; }

    int Level() const { return _level; }
    const EnemyStatsManager& GetStatsManager() const { return *_statsManager; }

    IState* IdleState() const { return _idleState.get(); }
    IState* ChasingState() const { return _chasingState.get(); }
    IState* AttackState() const { return _attackState.get(); }

    void TriggerAgro() const { OnAgroTriggered.Invoke(); }

    Event<> OnAgroTriggered;
    /// Whether it looks out for targets. It does not on its way home.
    bool searchTarget = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void BlendAlertness(float value);
    void ReactToDamage();
    Task<> Die();
    Task<> EnableAgent();

    Ref<Collider> _mainCollider;
    std::string _destinationKey;
    // Counted from 0; the level label shows 0 as 1.
    int _level = 0;
    // Turns off both the flinch animation and the breaking of a swing by a change of health. Death
    // still breaks the swing.
    bool _ignoreStun = false;
    float _chasingRadius = 0; // the leash, from its home
    float _attackRate = 0;    // seconds

    Ref<LevelManager> _levelManager;
    Ref<DestinationsController> _destinationsController;
    Ref<NavMeshController> _navMeshController;

    std::unique_ptr<EnemyStatsManager> _statsManager;
    // The idle and chasing states remember where the enemy stood when they were made, so making
    // them anew elsewhere would move its home.
    std::unique_ptr<IState> _idleState;
    std::unique_ptr<IState> _chasingState;
    std::unique_ptr<IState> _attackState;
    // The latest alertness blend, kept so that the next one can stop it.
    Task<> _animatorRoutine;
};

} // namespace Implementations::Arcade
