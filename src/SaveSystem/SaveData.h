#pragma once

#include <string>
#include <string_view>
#include <vector>

// The fields are named and ordered as in the file.
namespace Game::SaveSystem
{

struct LevelData
{
    std::string Name;
    int CurrentLevelNumber = 0;
    int LevelLoopNumber = 0;
    int LevelStartsCount = 0;
};

struct EnemyDifficulty
{
    std::string id;
    int level = 0;
};

struct PlayerParameters
{
    std::vector<std::string> cachedShardsToDrop;
    std::string characterSkinID;
    std::string weaponSkinID;
    std::string lastRatingTime;
    int rateUsShowCount = 0;
    bool appRated = false;
};

/// The save record.
struct SaveData
{
    std::string ToJson() const;
    /// Overwrites the parts that the text has. Throws `JsonError`, and changes nothing, when it is damaged.
    void LoadFromJson(std::string_view json);

    std::vector<LevelData> levelsData;
    std::vector<EnemyDifficulty> enemiesDifficulty;
    PlayerParameters playerParameters;
    std::vector<std::string> aviableTokens;
};

/// A service that `GameManager` saves: into the record, or into a key file of its own.
class ISaveable
{
public:
    virtual ~ISaveable() = default;

    virtual void PopulateSaveData(SaveData& record) = 0;
    virtual void LoadFromSaveData(const SaveData& record) = 0;
};

} // namespace Game::SaveSystem
