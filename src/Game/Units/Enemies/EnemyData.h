#pragma once

#include "Engine/Engine.h"

enum class EnemyType
{
    Common = 1,
    Fire = 2
};

/// The tuning of a kind of enemy. Its asset name identifies a boss in the save.
class EnemyData : public Asset
{
public:
    static void Describe(Engine::Type<EnemyData>& type);

    /// The enemy's icon in the kill bar.
    const Template<>& GameplayIconPrefab() const { return _gameplayIconPrefab; }

    EnemyType Type = EnemyType::Common;
    float Speed = 0.5f;
    float AggroDuration = 1; // seconds
    int MaxHealth = 1;
    float ViewRadius = 50;
    float DistanceToWallDetect = 1;

private:
    Template<> _gameplayIconPrefab;
};
