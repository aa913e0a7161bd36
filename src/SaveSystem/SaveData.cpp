/*
 * Turns the save record into JSON text and back. Both directions list the fields by hand under the
 * same names, so a new field needs a line in each. On reading, a missing top-level part keeps its
 * present value, while a part that is there is replaced whole.
 */
#include "SaveSystem/SaveData.h"

#include "Engine/Storage/Json.h"

#include <algorithm>

namespace Game::SaveSystem
{

using Engine::Json;

namespace
{

/// Held to a range that no player leaves, so that the game can add to a saved count and multiply it.
int ReadCount(const Json& json)
{
    // A value out of range is corrected and not refused: -5 becomes 0, and 2,000,000 becomes
    // 1,000,000.
    return std::clamp(json.AsInt(), 0, 1'000'000);
}

const Json& RequireObject(const Json& json)
{
    if (!json.IsObject())
        throw Engine::JsonError("expected an object");
    return json;
}

std::vector<LevelData> ReadLevels(const Json& json)
{
    std::vector<LevelData> levels;
    for (const Json& level : json.Items())
    {
        RequireObject(level);
        // The braces fill `LevelData` by position, so the order must follow its fields. The level
        // number is taken as it stands; only the two counts are clamped.
        levels.push_back({level["Name"].AsText(), level["CurrentLevelNumber"].AsInt(),
                          ReadCount(level["LevelLoopNumber"]), ReadCount(level["LevelStartsCount"])});
    }
    return levels;
}

std::vector<EnemyDifficulty> ReadDifficulties(const Json& json)
{
    std::vector<EnemyDifficulty> enemies;
    for (const Json& enemy : json.Items())
    {
        RequireObject(enemy);
        enemies.push_back({enemy["id"].AsText(), ReadCount(enemy["level"])});
    }
    return enemies;
}

PlayerParameters ReadPlayer(const Json& json)
{
    RequireObject(json);
    // Filled by position too: the two skin IDs are both strings, and swapping them would still
    // compile.
    return {json["cachedShardsToDrop"].AsTexts(), json["characterSkinID"].AsText(),   json["weaponSkinID"].AsText(),
            json["lastRatingTime"].TextOr(),      ReadCount(json["rateUsShowCount"]), json["appRated"].AsBool()};
}

} // namespace

std::string SaveData::ToJson() const
{
    Json levels = Json::Array();
    for (const LevelData& level : levelsData)
    {
        levels.Add(Json::Object({{"Name", level.Name},
                                 {"CurrentLevelNumber", level.CurrentLevelNumber},
                                 {"LevelLoopNumber", level.LevelLoopNumber},
                                 {"LevelStartsCount", level.LevelStartsCount}}));
    }

    Json enemies = Json::Array();
    for (const EnemyDifficulty& enemy : enemiesDifficulty)
        enemies.Add(Json::Object({{"id", enemy.id}, {"level", enemy.level}}));

    const Json player = Json::Object({{"cachedShardsToDrop", playerParameters.cachedShardsToDrop},
                                      {"characterSkinID", playerParameters.characterSkinID},
                                      {"weaponSkinID", playerParameters.weaponSkinID},
                                      {"lastRatingTime", playerParameters.lastRatingTime},
                                      {"rateUsShowCount", playerParameters.rateUsShowCount},
                                      {"appRated", playerParameters.appRated}});

    // `LoadFromJson` looks up these exact keys, the spelling of `aviableTokens` included, so
    // renaming one here would lose that part of a save.
    const Json record = Json::Object({{"levelsData", levels},
                                      {"enemiesDifficulty", enemies},
                                      {"playerParameters", player},
                                      {"aviableTokens", aviableTokens}});
    return record.ToText();
}

void SaveData::LoadFromJson(std::string_view json)
{
    const Json record = Json::Parse(json);
    RequireObject(record);

    // Starts from the current values, so a text with only `levelsData` keeps the difficulties, the
    // player and the tokens. The readers may throw halfway, which is why they fill this copy and
    // `*this` is assigned last.
    SaveData loaded = *this;
    // A part written as null counts as missing, but an empty array does not: it clears the list.
    if (const Json& levels = record["levelsData"]; !levels.IsNull())
        loaded.levelsData = ReadLevels(levels);
    if (const Json& enemies = record["enemiesDifficulty"]; !enemies.IsNull())
        loaded.enemiesDifficulty = ReadDifficulties(enemies);
    if (const Json& player = record["playerParameters"]; !player.IsNull())
        loaded.playerParameters = ReadPlayer(player);
    if (const Json& tokens = record["aviableTokens"]; !tokens.IsNull())
        loaded.aviableTokens = tokens.AsTexts();
    *this = std::move(loaded);
}

} // namespace Game::SaveSystem
