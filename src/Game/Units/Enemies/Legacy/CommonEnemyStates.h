#pragma once

#include "Game/Units/Enemies/Legacy/Enemy.h"

/// Hangs or stands where the last leap ended, and then leaps again if the hero is in sight.
class CommonEnemyAggroState : public EnemyState
{
public:
    explicit CommonEnemyAggroState(Enemy& enemy);

    void Enter() override;
    void Exit() override;

private:
    void TakePose(std::string_view hangTriggerName) const;
    void Stand() const;
    void SetHanging(bool isHanging) const;
    Task<> WaitAggro(CancellationToken token);

    CancellationSource _waitAggroCTS;
};

namespace Implementations::AI
{

class CommonEnemyIdleState : public EnemyState
{
public:
    using EnemyState::EnemyState;

    void Enter() override;
    void Update() override;
    void Exit() override;
};

/// Flies straight through the hero's place to the surface behind it.
class CommonEnemyAttackState : public EnemyState
{
public:
    CommonEnemyAttackState(Enemy& enemy, LayerMask aimLayerMask, float distanceToWall)
        : EnemyState(enemy), _aimLayerMask(aimLayerMask), _distanceToWall(distanceToWall)
    {
    }

    /// The pose that fits a surface with that normal.
    static const char* PoseFor(Vector3 normal);

    void Enter() override;
    void FixedUpdate() override;
    void Exit() override;

private:
    LayerMask _aimLayerMask;
    Vector3 _targetPosition;
    float _distanceToWall;
};

} // namespace Implementations::AI
