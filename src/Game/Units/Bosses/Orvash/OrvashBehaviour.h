#pragma once

#include "Game/Tools/Animation/AnimatorEventsListener.h"
#include "Game/Units/Bosses/ChargingBoss.h"
#include "Game/Units/Bosses/Orvash/OrvashProjectileBehaviour.h"

namespace Game::Loading
{
class LevelsLoadingManager;
}

namespace Implementations
{

class OrvashController;

namespace AI
{
class OrvashAttackState;
class OrvashJumpState;
class OrvashPreparingState;
class OrvashTeleportState;
} // namespace AI

/// One copy of the boss: he charges, throws a slash, and leaps to the controller's next station.
class OrvashBehaviour final : public ::Game::ChargingBoss
{
public:
    static void Describe(Type<OrvashBehaviour>& type);
    void Construct(::Game::Levels::LevelManager& levelManager, ::Game::Loading::LevelsLoadingManager& levelLoader);
    void Initialize(OrvashController& controller);

    IState* TeleportingState() const { return _teleportingState.get(); }
    IState* PreparingState() const { return _preparingState.get(); }
    IState* AttackState() const { return _attackState.get(); }
    IState* JumpState() const { return _jumpState.get(); }

    const Transform& TargetPoint() const;
    void NextPoint() const;

    /// A while after his death, when he vanishes.
    Event<> OnDisabled;

private:
    friend AI::OrvashAttackState;
    friend AI::OrvashJumpState;
    friend AI::OrvashPreparingState;
    friend AI::OrvashTeleportState;

    void InitializeStateMachine() override;
    void HandleDeath() override;
    void RevokeProjectiles() { _assetsManager->RevokeAsset(_projectilePrefab); }
    Task<> DisableDelayed(float seconds);

    Ref<AnimatorEventsListener> _eventsListener;
    float _teleportingExitTime = 0; // seconds
    float _preparingTime = 0;       // seconds in which the bar fills
    float _preparingRotationSpeed = 0;
    Assets::AddressableInstantiateContract<OrvashProjectileBehaviour> _projectilePrefab;
    float _attackExitTime = 0; // seconds from the throw to the leap
    Curve _jumpSpeedCurve;     // a factor over the leap's progress
    float _jumpSpeed = 0;

    Ref<OrvashController> _controller;
    std::unique_ptr<IState> _teleportingState;
    std::unique_ptr<IState> _preparingState;
    std::unique_ptr<IState> _attackState;
    std::unique_ptr<IState> _jumpState;
};

namespace UI
{
class UIOrvashProgressBar final : public ::Game::UI::ChargeBar
{
};
} // namespace UI

} // namespace Implementations
