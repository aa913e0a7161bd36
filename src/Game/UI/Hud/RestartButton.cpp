#include "Game/UI/Hud/RestartButton.h"

namespace Game::PlayerUI
{

void RestartButton::Construct(Levels::LevelManager& levelManager, ITimeManager& timeManager)
{
    _levelManager = levelManager;
    _timeManager = &timeManager;
}

void RestartButton::Restart() const
{
    _timeManager->SetTimeScaleByDefault();

    // Both load in the next frame, in this order, so the level is never drawn without its UI.
    const Levels::LevelConfig& level = _levelManager->Config();
    level.SceneImplementation().LoadAsync(LoadMode::Single);
    if (level.SceneUI().IsSet())
        level.SceneUI().LoadAsync(LoadMode::Additive);
}

} // namespace Game::PlayerUI
