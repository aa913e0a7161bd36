/*
 * Applies the frame rate and sleep settings when the component wakes, and lets other code change
 * the rate through a static call.
 */
#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Engine.h"

/// Sets the display up for play.
class GameSystemSettings : public Component
{
public:
    static void Describe(Type<GameSystemSettings>& type) { type.Field("_targetFPS", &GameSystemSettings::_targetFPS); }

    static void SetTargetFPS(int fps)
    {
        // Assigns the whole structure, so a member not named here goes back to its default.
        Application::Current().Display() = {.targetFrameRate = fps, .vSyncCount = 0, .neverSleep = true};
    }

private:
    void Awake() override { SetTargetFPS(_targetFPS); }

    int _targetFPS = 60;
};
