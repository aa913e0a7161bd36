#pragma once

#include "Engine/Engine.h"

class Enemy;

/// Keeps the scene's living `Enemy` objects.
class EnemyDetector : public Component
{
public:
    /// With none left, the previous answer, which at first is null.
    Enemy* GetClosestEnemy();
    Transform* GetClosestEnemyTransform();

    // Never raised.
    Event<Enemy&> OnEnemyDetected;
    Event<Enemy&> OnEnemyUnobserved;

private:
    void Start() override;

    Ref<Enemy> _closestEnemy;
    std::vector<Ref<Enemy>> _detectedEnemies;
};
