/*
 * Overrides an enemy's health until a flag in the preferences says that its level was won. The
 * health is set when the enemy reports its creation; a win writes the flag, while a loss writes
 * nothing, so the override still holds at the next attempt.
 */
#include "Game/Environment/Props/TutorialHealthChanger.h"

#include "Engine/Storage/Preferences.h"

namespace Game
{

void TutorialHealthChanger::Describe(Type<TutorialHealthChanger>& type)
{
    type.Field("_enemy", &TutorialHealthChanger::_enemy, Required)
        .Field("_health", &TutorialHealthChanger::_health, Required)
        .Field("_targetHealth", &TutorialHealthChanger::_targetHealth, Required)
        .Field("_guideTag", &TutorialHealthChanger::_guideTag, Required)
        .Check([](const TutorialHealthChanger& changer) { return changer._targetHealth > 0; },
               "_targetHealth must be above 0");
}

void TutorialHealthChanger::Construct(Levels::LevelManager& levelManager)
{
    levelManager.OnLevelFinished.Subscribe(this, &TutorialHealthChanger::HandleLevelFinish);
}

void TutorialHealthChanger::Awake()
{
    _enemy->OnCreated.Subscribe(this, &TutorialHealthChanger::HandleCreation);
}

void TutorialHealthChanger::HandleCreation()
{
    // Components with the same _guideTag share one flag, so a win recorded by one turns the
    // override off for the others.
    if (GetSystem<Preferences>().GetInt(_guideTag) == 0)
        _health->Setup(_targetHealth);
}

void TutorialHealthChanger::HandleLevelFinish(bool won)
{
    if (won)
        GetSystem<Preferences>().SetInt(_guideTag, 1);
}

} // namespace Game
