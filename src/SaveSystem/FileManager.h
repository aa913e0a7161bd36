#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Storage/DataFolder.h"

/// Whole text files of the data folder. A failure is logged and answered with false.
namespace Game::SaveSystem::FileManager
{

inline bool WriteToFile(const std::string& fileName, std::string_view contents)
{
    return Engine::GetSystem<Engine::DataFolder>().Replace(fileName, contents);
}

inline bool LoadFromFile(const std::string& fileName, std::string& result)
{
    const std::optional<std::string> text = Engine::GetSystem<Engine::DataFolder>().Read(fileName);
    result = text.value_or("");
    return text.has_value();
}

} // namespace Game::SaveSystem::FileManager
