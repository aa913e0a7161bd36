/*
 * Writes, reads and looks for files by their path relative to the scratch folder, in binary mode
 * so that the bytes stay as given.
 */
#include "Support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

void TemporaryFolder::Write(const std::string& file, const std::string& text) const
{
    const std::filesystem::path path = std::filesystem::path(Path()) / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string TemporaryFolder::Read(const std::string& file) const
{
    std::ostringstream text;
    // A file that cannot be opened yields no characters, which leaves `text` empty.
    text << std::ifstream(std::filesystem::path(Path()) / file, std::ios::binary).rdbuf();
    return text.str();
}

bool TemporaryFolder::Has(const std::string& file) const
{
    return std::filesystem::exists(std::filesystem::path(Path()) / file);
}
