#pragma once

#include "Game/Levels/LevelManager.h"
#include "Game/Units/Enemies/BaseEnemy.h"
#include "Game/Units/Health/Health.h"

namespace Game
{

/// Gives an enemy other hit points until its level has been won once.
class TutorialHealthChanger : public Component
{
public:
    static void Describe(Type<TutorialHealthChanger>& type);
    void Construct(Levels::LevelManager& levelManager);

private:
    void Awake() override;
    void HandleCreation();
    void HandleLevelFinish(bool won);

    Ref<BaseEnemy> _enemy;
    Ref<Health> _health;
    int _targetHealth = 0;
    std::string _guideTag; // a key of the preferences
};

} // namespace Game
