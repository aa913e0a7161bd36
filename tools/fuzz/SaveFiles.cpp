// Feeds arbitrary bytes to the readers of every save file. Each must refuse them with a JsonError, or accept them and
// then write something that it reads back unchanged. `./dev fuzz` runs it; every test run feeds it the seeds.

#include "Engine/Storage/DateTime.h"
#include "Game/Store/Offer.h"
#include "Inventory/Item.h"
#include "SaveSystem/SaveData.h"

#include <cstdlib>

namespace
{

using namespace Implementations::Inventory;

/// An entry of the key store is itself a record, whose damage costs only that entry.
void ReadEntry(const Json& value)
{
    try
    {
        Json::Parse(value.TextOr());
    }
    catch (const JsonError&) // NOLINT(bugprone-empty-catch): the game ignores such an entry
    {
    }
}

/// The preferences, the key store and the records inside it.
std::string RewriteJson(std::string_view text)
{
    const Json json = Json::Parse(text);
    for (const auto& [key, value] : json.Members())
    {
        value.IntOr(0);
        value.FloatOr(0);
        ReadEntry(value);
    }
    return json.ToText();
}

std::string RewriteRecord(std::string_view text)
{
    Game::SaveSystem::SaveData record;
    record.LoadFromJson(text);
    if (const auto time = ParseIso8601(record.playerParameters.lastRatingTime))
        record.playerParameters.lastRatingTime = ToIso8601(*time);
    return record.ToJson();
}

template <class Record>
std::string RewriteKeyFile(std::string_view text)
{
    SavedRecords<Record> records;
    DeserializeRecords(text, records);
    return SerializeRecords(records);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto rewrite : {RewriteJson, RewriteRecord, RewriteKeyFile<Item>, RewriteKeyFile<Offer>})
    {
        std::string written;
        try
        {
            written = rewrite(text);
        }
        catch (const JsonError&)
        {
            continue;
        }
        if (rewrite(written) != written)
            std::abort();
    }
    return 0;
}
