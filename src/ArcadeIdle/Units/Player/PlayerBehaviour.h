#pragma once

#include "ArcadeIdle/Combat/AttackBehaviours.h"
#include "ArcadeIdle/Stats/BoostsManager.h"
#include "ArcadeIdle/Stats/StatsManager.h"
#include "ArcadeIdle/Units/BaseUnitBehaviour.h"
#include "ArcadeIdle/Units/IRespawnable.h"

class InputManager;

namespace Implementations::Arcade
{

/// The island's hero. The stick moves it, a tap beside a target strikes it, and a tap from further off dashes to it.
class PlayerBehaviour : public BaseUnitBehaviour, public IRespawnable
{
public:
    static void Describe(Type<PlayerBehaviour>& type);
    void Construct(InputManager& input, ::Game::SaveSystem::SaveManager& saveManager, BoostsManager& boostsManager);

    GameObject& Body() const override { return GetGameObject(); }
    void ResetState() override;

    /// May be asked for during injection, whichever object is injected first.
    StatsManager& Stats();
    /// Of one hit, with any boost.
    float Damage() const;

    IState* MovementState() const { return _movementState.get(); }
    IState* DashState() const { return _dashState.get(); }
    IState* CombatState() const { return _combatState.get(); }

    /// Takes the detector's pick, unless the present target matters as much.
    void FindTarget();
    void TriggerDash() const { OnDash.Invoke(); }

    Event<> OnDash;
    /// A tap has asked for a swing, which the combat state has yet to start.
    bool requireAttack = false;

private:
    void Awake() override;
    void Update() override;

    void OnStatUpgraded(const IStatsAttribute& stat) const;
    void ReactToDamage();
    void Die();

    Curve _attackCurve;
    float _minMovementSpeed = 0; // the fraction of its speed that it keeps while turning round
    float _dashSpeed = 0;

    InputManager* _input = nullptr;
    ::Game::SaveSystem::SaveManager* _saveManager = nullptr;
    Ref<BoostsManager> _boostsManager;

    std::optional<StatsManager> _statsManager;
    std::unique_ptr<IAttackBehaviour> _attackBehaviour;
    std::unique_ptr<IState> _movementState;
    std::unique_ptr<IState> _dashState;
    std::unique_ptr<IState> _combatState;
    int _damageNum = 0;
};

} // namespace Implementations::Arcade
