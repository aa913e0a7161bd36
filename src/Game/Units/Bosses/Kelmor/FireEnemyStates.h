/*
 * Three states that drive Kelmor: idle until he sees the hero, a charge, and a dash that a
 * collision ends. The charge leaves its aim in the boss's LastAimPoint, which the dash reads on
 * entry. A hit sets his pose and leads back to the charge, not to idle.
 */
#pragma once

#include "Game/Tools/Timers.h"
#include "Game/Units/Bosses/Kelmor/KelmorBossBehaviour.h"

class FireEnemyIdleState final : public BaseState
{
public:
    explicit FireEnemyIdleState(Game::KelmorBossBehaviour& boss) : _boss(boss) {}

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    Ref<Game::KelmorBossBehaviour> _boss;
};

/// Charges a dash from the moment he sees the hero, at where he saw him last.
class FireEnemyAggroState final : public BaseState
{
public:
    explicit FireEnemyAggroState(Game::KelmorBossBehaviour& boss) : _boss(boss) {}

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void AimAtPlayer() const;
    void Hang(bool hangs) const;

    Ref<Game::KelmorBossBehaviour> _boss;
    StopWatch _watch{0, true};
    bool _sawPlayer = false;
    bool _playerInSightRange = false;
};

/// The dash, which ends at a surface.
class FireEnemyAttackState final : public BaseState
{
public:
    FireEnemyAttackState(Game::KelmorBossBehaviour& boss, LayerMask aimMask) : _boss(boss), _aimMask(aimMask) {}

    void Enter() override;
    void FixedUpdate() override;
    void Exit() override;

private:
    void HandleCollision(const Collision& collision);
    void TakePose(Vector3 normal) const;

    Ref<Game::KelmorBossBehaviour> _boss;
    // Layers whose contact can end the dash.
    LayerMask _aimMask;
    Vector3 _targetPosition;
    Vector3 _targetDirection;
    StopWatch _delayWatch{0, true};
    // While this is 0 or 1 within the take-off time, a contact on any side passes for the surface
    // he leaves.
    int _stepsFlown = 0;
};
