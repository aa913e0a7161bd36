#pragma once

#include "Game/Units/Bosses/Brennix/BrennixBehaviour.h"
#include "Game/Units/Enemies/EnemyStates.h"

namespace Implementations::AI
{

class BrennixIdleState final : public ::Game::AI::BaseEnemyPatrolState
{
public:
    using BaseEnemyPatrolState::BaseEnemyPatrolState;

    void FixedUpdate() override;

private:
    BrennixBehaviour& Brennix() const { return static_cast<BrennixBehaviour&>(*_enemy); }
};

/// Flies to above where the hero was, and turns to the viewer.
class BrennixChasingState final : public BaseState
{
public:
    explicit BrennixChasingState(BrennixBehaviour& boss) : _boss(boss), _movementBehaviour(boss.GetTransform()) {}

    void Enter() override;
    void FixedUpdate() override;

private:
    std::pair<float, float> GetHorizontalBounds() const;

    Ref<BrennixBehaviour> _boss;
    TransformMovement _movementBehaviour;
    Vector3 _targetPoint;
};

/// Takes a bomb at the event "Spawn" and lets it go at "Drop".
class BrennixAttackState final : public BaseState
{
public:
    explicit BrennixAttackState(BrennixBehaviour& boss) : _boss(boss) {}

    void Enter() override;
    void Exit() override;

private:
    void HandleAnimationEvent(const std::string& name);
    void HandleDeath();
    Task<> SpawnProjectile();
    Task<> ThrowBomb();
    /// Cut short by the boss's death.
    Task<> Pause(float seconds);

    Ref<BrennixBehaviour> _boss;
    Ref<BrennixBomb> _bomb;
    CancellationSource _cancellationSource;
};

} // namespace Implementations::AI
