/*
 * Names preference keys as constants, so that code which writes a value and code which reads it
 * share one spelling.
 */
#pragma once

namespace Game::SaveSystem::PreferenceKeys
{

inline constexpr const char* RequireQuitEventSent = "RequireQuitEventSent";
inline constexpr const char* LastPlayTime = "LastPlayTime";
inline constexpr const char* LastLevelProgress = "LastLevelProgress";
inline constexpr const char* AIModeEnterReward = "AIModeEnterReward";

} // namespace Game::SaveSystem::PreferenceKeys
