#pragma once

#include "ArcadeIdle/Navigation/NavMeshMovement.h"
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"

namespace Implementations::Arcade
{

/// Runs where the stick points, as the camera sees it.
class PlayerMovementState final : public BaseState
{
public:
    PlayerMovementState(PlayerBehaviour& player, InputManager& input, BoostsManager& boostsManager,
                        NavMeshMovement movement, float movementSpeed, float minMovementSpeed, float attackRadius);

    void Update() override;
    void Exit() override;

private:
    void Engage(const ICombatTarget& target);

    PlayerBehaviour& _player;
    InputManager& _input;
    Ref<BoostsManager> _boostsManager;
    NavMeshMovement _movement;
    float _movementSpeed;
    float _minMovementSpeed;
    float _attackRadius;
    bool _isMoving = false;
};

/// Rushes at the target, and hits it on arrival.
class PlayerDashState final : public BaseState
{
public:
    PlayerDashState(PlayerBehaviour& player, NavMeshMovement movement, float dashSpeed, float attackRadius);

    void Enter() override;
    void Update() override;

private:
    void Finish(IState* next);

    PlayerBehaviour& _player;
    NavMeshMovement _movement;
    float _dashSpeed;
    float _attackRadius;
    PassiveStopWatch _dashWatch;
};

/// Stands at the target and swings at each tap, until the stick is dragged.
class PlayerAttackState final : public BaseState
{
public:
    PlayerAttackState(PlayerBehaviour& player, InputManager& inputManager, IAttackBehaviour& attackBehaviour,
                      float attackRadius);

    void Enter() override { _exitWatch.Reset(); }
    void Update() override;
    void Exit() override;

private:
    bool IsDraggedOut();

    PlayerBehaviour& _player;
    InputManager& _inputManager;
    IAttackBehaviour& _attackBehaviour;
    float _attackRadius;
    StopWatch _exitWatch{0, true};
};

} // namespace Implementations::Arcade
