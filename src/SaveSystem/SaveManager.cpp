/*
 * Moves the record, the key files and the key store between memory and the data folder. The record
 * and the key store each have a flag that stays set after a failed write. While it is set, the
 * file is not read over memory, and the next save of the record tries the write again.
 */
#include "SaveSystem/SaveManager.h"

#include "Engine/Storage/Json.h"
#include "SaveSystem/FileManager.h"

namespace Game::SaveSystem
{

namespace
{

bool WriteStore(const std::string& fileName, std::string_view text)
{
    const bool written = FileManager::WriteToFile(fileName, text);
    if (written)
        Log::Info("Save successful");
    return written;
}

} // namespace

void SaveManager::UpdateData()
{
    if (!_recordUnsaved)
        ReadRecord();
    if (!_keysUnsaved)
        ReadKeys();
    // Set last, so that both reads above still count as first reads and set a damaged file aside.
    _hasRead = true;
}

void SaveManager::SaveJsonData(std::span<const Ref<ISaveable>> saveables)
{
    SaveData& record = RecordToFill();
    // Raised before the saveables run, so that an `UpdateData` called from one of them does not
    // read the old file over a half-filled record.
    _recordUnsaved = true;
    for (const Ref<ISaveable>& saveable : saveables)
        saveable->PopulateSaveData(record);
    WriteRecord();
}

void SaveManager::SaveJsonData(ISaveable& saveable)
{
    SaveJsonData(std::array{Ref(saveable)});
    // The overload above returns nothing, so the flag is what tells that the write failed.
    if (_recordUnsaved)
        Log::Error("Can't save data!");
}

void SaveManager::LoadJsonData(std::span<const Ref<ISaveable>> saveables)
{
    if (!_recordUnsaved)
        ReadRecord();
    // Without a record this creates one, and the saveables load defaults. The overload for one
    // saveable logs an error instead.
    for (const Ref<ISaveable>& saveable : saveables)
        saveable->LoadFromSaveData(RecordToFill());
    Log::Info("Load complete");
}

void SaveManager::LoadJsonData(ISaveable& saveable)
{
    if (_actualData)
        saveable.LoadFromSaveData(*_actualData);
    else
        Log::Error("Can't load data!");
}

void SaveManager::Save(const std::string& key, std::string_view serializedData)
{
    // The key "Inventory" gives the file "InventorySaveData.dat".
    WriteStore(key + SaveFileName, serializedData);
}

void SaveManager::Load(const std::string& key, const Parser& parse)
{
    const auto parseUnlessEmptied = [&parse](const std::string& text)
    {
        // Thrown so that an empty file is set aside like a damaged one and does not reach `parse`.
        if (text.empty())
            throw JsonError("the file is empty");
        parse(text);
    };
    if (GetSystem<DataFolder>().Load(key + SaveFileName, parseUnlessEmptied))
        Log::Info("Load complete");
}

void SaveManager::SaveKeyData(const std::string& key, std::string serializedData)
{
    // Memory changes first, so `LoadKeyData` gives the new text even if the write fails.
    _keysData[key] = std::move(serializedData);
    WriteKeys();
}

std::string SaveManager::LoadKeyData(const std::string& key) const
{
    const std::string* text = _keysData.Find(key);
    return text != nullptr ? *text : "";
}

void SaveManager::WriteRecord()
{
    _recordUnsaved = !WriteStore(SaveFileName, RecordToFill().ToJson());
    // Retries an earlier failed write of the keys, whether or not the record was written.
    if (_keysUnsaved)
        WriteKeys();
}

void SaveManager::WriteKeys()
{
    const Json entries = Json::Object({_keysData.begin(), _keysData.end()});
    _keysUnsaved = !WriteStore(KeysSaveFileName, entries.ToText());
}

void SaveManager::ReadRecord()
{
    const auto parse = [this](const std::string& text)
    {
        // Starts blank, so parts that the file lacks become defaults, and a throw leaves
        // `_actualData` as it was.
        SaveData record;
        record.LoadFromJson(text);
        _actualData = std::move(record);
    };
    ReadStore(SaveFileName, parse);
}

void SaveManager::ReadKeys()
{
    const auto parse = [this](const std::string& text)
    {
        const Json entries = Json::Parse(text);
        if (entries.IsNull())
            return;
        OrderedMap<std::string, std::string> keys;
        for (const auto& [key, value] : entries.Members())
            keys[key] = value.AsText();
        // Reached only when each value was read as text, so one bad value keeps the old keys
        // whole.
        _keysData = std::move(keys);
    };
    const bool read = GetSystem<DataFolder>().Exists(KeysSaveFileName) && ReadStore(KeysSaveFileName, parse);
    // With no file read, two keys in memory count as unsaved and are written with the next record;
    // an empty store has nothing to write.
    _keysUnsaved = !read && !_keysData.empty();
}

bool SaveManager::ReadStore(const std::string& fileName, const Parser& parse) const
{
    if (!_hasRead)
        return GetSystem<DataFolder>().Load(fileName, parse);

    // A read-back that fails says nothing against the file, and memory has all that it holds.
    std::string text;
    if (!FileManager::LoadFromFile(fileName, text))
        return false;
    try
    {
        parse(text);
        return true;
    }
    catch (const JsonError& error)
    {
        Log::Error("{} did not read back: {}", fileName, error.what());
        return false;
    }
}

} // namespace Game::SaveSystem
