#pragma once

#include "App/LaunchSettings.h"

/// Names the game's folders.
inline constexpr const char* GameId = "throwblade";
inline constexpr const char* GameTitle = "Throwblade";

/// Starts the game in the current application: its classes, its services and its first scene.
void Boot(const LaunchSettings& settings);
