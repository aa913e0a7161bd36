#pragma once

#include <string>

namespace Engine
{

/// The content that ships with the game: beside the executable, or in `share/` of the prefix it is installed in.
std::string FindContentFolder(const std::string& gameName);
/// Where the system keeps this user's files for the game; empty when there is no such place.
std::string FindUserDataFolder(const std::string& gameName);

} // namespace Engine
