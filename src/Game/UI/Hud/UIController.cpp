/*
 * Passes the level's start and end on to action lists that content fills. UIController follows the
 * level manager's events, and holds the result back for a delay. UILevelSwitch asks the manager
 * once, at Awake, whether its level matches.
 */
#include "Game/UI/Hud/UIController.h"

namespace Game::UI
{

void UIController::Describe(Type<UIController>& type)
{
    type.Field("OnLevelStarted", &UIController::OnLevelStarted)
        .Field("OnVictory", &UIController::OnVictory)
        .Field("OnLose", &UIController::OnLose)
        .Field("_showDelay", &UIController::_showDelay);
}

void UIController::Construct(Levels::LevelManager& levelManager)
{
    levelManager.OnLevelStarted.Subscribe(this, &UIController::HandleLevelStart);
    levelManager.OnLevelFinished.Subscribe(this, &UIController::HandleLevelFinish);
    // Covers a level that started before this subscription.
    if (levelManager.LevelStarted())
        HandleLevelStart();
}

Task<> UIController::HandleLevelFinish(bool won)
{
    // Cuts the fraction off: 1.8 waits 1 second, and 0.9 waits 0.
    co_await DelaySeconds(std::trunc(_showDelay));
    (won ? OnVictory : OnLose).Invoke();
}

void UILevelSwitch::Describe(Type<UILevelSwitch>& type)
{
    type.Field("_levels", &UILevelSwitch::_levels)
        .Field("_bossLevels", &UILevelSwitch::_bossLevels)
        .Field("OnMatched", &UILevelSwitch::OnMatched);
}

void UILevelSwitch::Awake()
{
    // Needs the manager from Construct. The list is raised at most once here, even if a boss level
    // is also listed by number or a number appears twice.
    if ((_bossLevels && _levelManager->IsBossLevel()) ||
        std::ranges::count(_levels, _levelManager->Config().Number()) > 0)
        OnMatched.Invoke();
}

} // namespace Game::UI
