#pragma once

#include "Engine/Storage/Json.h"
#include "Inventory/SavedParameters.h"

namespace Implementations::Inventory
{

/// An entry of the key file "Inventory" or "Offers"; the two have one format.
class SavedRecord : public Object, public ParameterOwner
{
public:
    Json ToJson() const;

protected:
    explicit SavedRecord(std::string id) { _id = std::move(id); }
    /// Throws `JsonError` when the entry is damaged.
    SavedRecord(std::string id, const Json& entry);

    template <class T>
    void RequireParameter() const
    {
        if (GetParameter<T>() == nullptr)
            throw JsonError(fmt::format("an entry has no {}", TypeName<T>));
    }
};

template <class Record>
using SavedRecords = OrderedMap<std::string, std::shared_ptr<Record>>;

template <class Record>
std::string SerializeRecords(const SavedRecords<Record>& records)
{
    Json file = Json::Object();
    for (const auto& [id, record] : records)
        file.Set(id, record->ToJson());
    return file.ToText();
}

/// Replaces the records, unless the text holds nothing. Throws `JsonError`, and changes nothing, when it is damaged.
template <class Record>
void DeserializeRecords(std::string_view text, SavedRecords<Record>& records)
{
    const Json file = text.empty() ? Json() : Json::Parse(text);
    if (file.IsNull())
        return;
    SavedRecords<Record> loaded;
    for (const auto& [id, entry] : file.Members())
        loaded[id] = std::make_shared<Record>(id, entry);
    records = std::move(loaded);
}

} // namespace Implementations::Inventory
