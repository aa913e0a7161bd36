#include "Support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "throwblade-XXXXXX")
{
    if (mkdtemp(_path.data()) == nullptr)
        throw std::runtime_error("Cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::string& file, const std::string& text) const
{
    const std::filesystem::path path = std::filesystem::path(_path) / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string TemporaryFolder::Read(const std::string& file) const
{
    std::ostringstream text;
    text << std::ifstream(std::filesystem::path(_path) / file, std::ios::binary).rdbuf();
    return text.str();
}

bool TemporaryFolder::Has(const std::string& file) const
{
    return std::filesystem::exists(std::filesystem::path(_path) / file);
}
