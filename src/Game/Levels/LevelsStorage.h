#pragma once

#include "Game/Levels/LevelConfig.h"

namespace Game::Levels
{

/// The levels of one cycle; there is at least one.
class LevelsStorage : public Asset
{
public:
    static void Describe(Type<LevelsStorage>& type);

    const std::string& CycleName() const { return _cycleName; }
    const std::vector<const LevelConfig*>& Levels() const { return _levels; }
    int LevelsCount() const { return static_cast<int>(_levels.size()); }

    /// Null when no level has the number.
    const LevelConfig* GetLevelByNumber(int number) const;
    /// For a number out of a save: one that no level has is logged, and gives the first level.
    const LevelConfig& GetSavedLevel(int number) const;

private:
    std::string _cycleName;
    std::vector<const LevelConfig*> _levels;
};

} // namespace Game::Levels
