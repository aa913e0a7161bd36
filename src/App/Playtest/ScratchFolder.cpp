/*
 * Makes a folder under the system's temporary one. mkdtemp writes the final name over the Xs in
 * _path itself, and removal ignores errors because a destructor must not throw.
 */
#include "App/Playtest/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>

ScratchFolder::ScratchFolder() : _path(std::filesystem::temp_directory_path() / "throwblade-XXXXXX")
{
    if (mkdtemp(_path.data()) == nullptr)
        throw std::runtime_error("Cannot make " + _path);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
