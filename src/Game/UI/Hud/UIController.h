#pragma once

#include "Game/Levels/LevelManager.h"

namespace Game::UI
{

/// Where content hangs the panels of a level's start and end.
class UIController : public Component
{
public:
    static void Describe(Type<UIController>& type);
    void Construct(Levels::LevelManager& levelManager);

    ActionList<> OnLevelStarted;
    ActionList<> OnVictory;
    ActionList<> OnLose;

private:
    void HandleLevelStart() const { OnLevelStarted.Invoke(); }
    Task<> HandleLevelFinish(bool won);

    float _showDelay = 0; // only whole seconds count
};

/// Lets the one UI scene differ from level to level: raises its list, as it is created, in the levels that it names.
class UILevelSwitch : public Component
{
public:
    static void Describe(Type<UILevelSwitch>& type);
    void Construct(Levels::LevelManager& levelManager) { _levelManager = levelManager; }

    ActionList<> OnMatched;

private:
    void Awake() override;

    std::vector<int> _levels; ///< The configs' own numbers.
    bool _bossLevels = false;
    Ref<Levels::LevelManager> _levelManager;
};

} // namespace Game::UI
