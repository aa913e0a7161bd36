/*
 * Counts how often the current level has been lost and shows the skip offer when the limit is
 * reached. Construct clears the count when the level number has changed, and HandleLevelFinish
 * raises it on a loss.
 */
#include "Game/UI/LevelEnd/UISkipReward.h"

#include "Engine/Core/Application.h"

namespace Implementations
{
namespace
{

/// Outlasts a reload of the level, but not the run.
struct LossCount : Object
{
    int _currentLevel = 0;
    int _loseCounts = 0;
};

} // namespace

void UISkipReward::Describe(Type<UISkipReward>& type)
{
    type.Field("_target", &UISkipReward::_target, Required)
        .Field("_losesToActive", &UISkipReward::_losesToActive)
        .Action("SkipCurrentLevel", &UISkipReward::SkipCurrentLevel);
}

void UISkipReward::Construct(Game::Levels::LevelManager& levelManager)
{
    _levelManager = levelManager;
    levelManager.OnLevelFinished.Subscribe(this, &UISkipReward::HandleLevelFinish);
    auto& losses = GetSystem<LossCount>();
    // The exchange stores the new number and yields the old one. Going from level 4 to 5 they
    // differ and the count restarts; a reload of 5 keeps it.
    if (std::exchange(losses._currentLevel, levelManager.LevelNumber()) != levelManager.LevelNumber())
        losses._loseCounts = 0;
}

void UISkipReward::HandleLevelFinish(bool won) const
{
    // A win stops the test before the increment, so it leaves the count alone.
    if (!won && ++GetSystem<LossCount>()._loseCounts >= _losesToActive)
        _target->SetActive(true);
}

} // namespace Implementations
