#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Storage/Json.h"

namespace Engine
{

/// Small values that outlast a run: `GetSystem<Preferences>().GetInt("Guide")`. A change is written at once.
/// A key that is absent, or holds another kind of value, gives the fallback.
class Preferences : public Object
{
public:
    static constexpr const char* FileName = "Preferences.json";

    Preferences();

    int GetInt(std::string_view key, int fallback = 0) const { return _values[key].IntOr(fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return _values[key].FloatOr(fallback); }
    std::string GetString(std::string_view key) const { return _values[key].TextOr(); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }

private:
    void Set(std::string_view key, Json value);

    Json _values = Json::Object();
    std::string _written;
};

} // namespace Engine
