/*
 * Lists the enemies found when it starts, drops each one at its death, and picks the nearest of
 * the rest on request. An enemy created after Start is not added.
 */
#include "Game/Units/Enemies/Legacy/EnemyDetector.h"

#include "Engine/Scene/SceneManager.h"
#include "Game/Units/Enemies/Legacy/Enemy.h"

void EnemyDetector::Start()
{
    for (Enemy* enemy : FindComponents<Enemy>())
    {
        _detectedEnemies.emplace_back(enemy);
        enemy->OnDeath.Subscribe(this, [this](Enemy& dead) { std::erase(_detectedEnemies, &dead); });
    }
}

Enemy* EnemyDetector::GetClosestEnemy()
{
    // Squared distances give the same order without a square root.
    const auto sqrDistance = [here = GetTransform().Position()](const Ref<Enemy>& enemy)
    { return SqrLength(enemy->GetTransform().Position() - here); };
    if (!_detectedEnemies.empty())
        _closestEnemy = std::ranges::min(_detectedEnemies, {}, sqrDistance);
    return _closestEnemy.Get();
}

Transform* EnemyDetector::GetClosestEnemyTransform()
{
    const Enemy* enemy = GetClosestEnemy();
    return enemy != nullptr ? &enemy->CenterTransform() : nullptr;
}
