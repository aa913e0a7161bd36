/*
 * Finds a level by the number it carries, which need not match its place in the list.
 */
#include "Game/Levels/LevelsStorage.h"

namespace Game::Levels
{

void LevelsStorage::Describe(Type<LevelsStorage>& type)
{
    type.Field("_cycleName", &LevelsStorage::_cycleName, Required).Field("_levels", &LevelsStorage::_levels, Required);
}

const LevelConfig* LevelsStorage::GetLevelByNumber(int number) const
{
    // Should two levels share a number, the earlier one in the list is found.
    const auto level = std::ranges::find(_levels, number, &LevelConfig::Number);
    return level != _levels.end() ? *level : nullptr;
}

const LevelConfig& LevelsStorage::GetSavedLevel(int number) const
{
    if (const LevelConfig* level = GetLevelByNumber(number))
        return *level;
    Log::Warning("The cycle {} has no level {}; taking its first", _cycleName, number);
    // Relies on the list holding at least one level.
    return *_levels.front();
}

} // namespace Game::Levels
