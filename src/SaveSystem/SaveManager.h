#pragma once

#include "Engine/Engine.h"
#include "Engine/Injection/Installer.h"
#include "SaveSystem/SaveData.h"

namespace Game::SaveSystem
{

/// The three stores: the record, the key files that services write whole, and the key store of small texts.
/// What could not be written stays in memory, and the next save of the record writes it.
class SaveManager : public Object
{
public:
    static constexpr const char* SaveFileName = "SaveData.dat";
    static constexpr const char* KeysSaveFileName = "KeysSaveData.dat";

    /// Null until a record has been read or saved. Every save replaces it: ask each time.
    SaveData* ActualData() { return _actualData ? &*_actualData : nullptr; }
    bool DataExist() const { return _actualData.has_value(); }

    /// Reads the record and the key store. At the first call a damaged file is set aside.
    void UpdateData();
    void SaveJsonData(std::span<const Ref<ISaveable>> saveables);
    void SaveJsonData(ISaveable& saveable);
    void LoadJsonData(std::span<const Ref<ISaveable>> saveables);
    void LoadJsonData(ISaveable& saveable);

    using Parser = std::function<void(const std::string&)>;

    void Save(const std::string& key, std::string_view serializedData);
    /// Hands a key file's text, if there is one, to `parse`. When that throws `JsonError` the file is set aside.
    void Load(const std::string& key, const Parser& parse);

    void SaveKeyData(const std::string& key, std::string serializedData);
    /// Empty when the key is absent.
    std::string LoadKeyData(const std::string& key) const;

private:
    SaveData& RecordToFill() { return _actualData ? *_actualData : _actualData.emplace(); }
    void WriteRecord();
    void WriteKeys();
    void ReadRecord();
    void ReadKeys();
    bool ReadStore(const std::string& fileName, const Parser& parse) const;

    OrderedMap<std::string, std::string> _keysData;
    std::optional<SaveData> _actualData;
    bool _hasRead = false;
    // Set while memory is newer than the file.
    bool _recordUnsaved = false;
    bool _keysUnsaved = false;
};

class SaveManagerInstaller : public Installer
{
public:
    void InstallBindings() override { GetContainer().Bind<SaveManager>().NonLazy(); }
};

} // namespace Game::SaveSystem
