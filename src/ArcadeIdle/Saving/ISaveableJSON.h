#pragma once

#include "Engine/Engine.h"
#include "Engine/Storage/Json.h"

namespace Implementations::Arcade
{

/// Keeps its progress as a small JSON record.
class ISaveableJSON
{
public:
    virtual ~ISaveableJSON() = default;

    virtual void LoadData(std::string_view jsonData) = 0;
    virtual std::string SaveData() const = 0;
};

/// Hands a saved record to `apply`, unless the text is empty. A text that is no record, or one whose strict reads
/// throw, is logged under `key`.
template <class Apply>
void LoadRecord(std::string_view key, std::string_view text, const Apply& apply)
{
    if (text.empty())
        return;
    try
    {
        const Json record = Json::Parse(text);
        if (!record.IsObject())
            throw JsonError("it is not an object");
        apply(record);
    }
    catch (const JsonError& error)
    {
        Log::Warning("The saved entry {} is malformed and was ignored: {}", key, error.what());
    }
}

} // namespace Implementations::Arcade
