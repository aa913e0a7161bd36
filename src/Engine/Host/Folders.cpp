/*
 * Works out the folders for shipped content and for the user's files from the paths SDL reports.
 */
#include "Engine/Host/Folders.h"

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace Engine
{

namespace
{

// Copies a string that SDL allocated and frees it; null becomes an empty string.
std::string TakePath(char* path)
{
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, &SDL_free);
    return path != nullptr ? path : "";
}

} // namespace

std::string FindContentFolder(const std::string& gameName)
{
    const std::filesystem::path executableFolder = TakePath(SDL_GetBasePath());
    const std::filesystem::path beside = executableFolder / "content";
    std::error_code ignored;
    if (std::filesystem::is_directory(beside, ignored))
        return beside;
    // From /usr/bin this leads to /usr/share, and it is returned without checking that it exists.
    return (executableFolder / ".." / "share" / gameName / "content").lexically_normal();
}

std::string FindUserDataFolder(const std::string& gameName)
{
    return TakePath(SDL_GetPrefPath(nullptr, gameName.c_str()));
}

} // namespace Engine
