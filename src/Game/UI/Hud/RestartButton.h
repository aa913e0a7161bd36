#pragma once

#include "Game/InputService/TimeManager.h"
#include "Game/Levels/LevelManager.h"

namespace Game::PlayerUI
{

/// Starts the level afresh at once: no loading screen, advert or report.
class RestartButton : public Component
{
public:
    static void Describe(Type<RestartButton>& type) { type.Action("Restart", &RestartButton::Restart); }
    void Construct(Levels::LevelManager& levelManager, ITimeManager& timeManager);

    void Restart() const;

private:
    Ref<Levels::LevelManager> _levelManager;
    ITimeManager* _timeManager = nullptr;
};

} // namespace Game::PlayerUI
