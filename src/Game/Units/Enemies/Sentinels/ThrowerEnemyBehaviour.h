#pragma once

#include "Game/Units/Enemies/Sentinels/StandingEnemy.h"
#include "Game/Units/Projectiles/ProjectileBehaviour.h"

namespace Game
{

/// Throws at the spot where the hero stood when it drew back its arm.
class ThrowerEnemyBehaviour final : public StandingEnemy
{
public:
    static void Describe(Type<ThrowerEnemyBehaviour>& type);

private:
    void InitializeStateMachine() override;

    Template<ProjectileBehaviour> _projectilePrefab;
    Ref<Transform> _throwPoint;
    float _throwDelay = 0; // seconds of wind-up
    float _rotationSpeed = 0;
};

} // namespace Game
