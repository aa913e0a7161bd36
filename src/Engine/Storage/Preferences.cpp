/*
 * Loads the stored values once at construction and rewrites the whole file when a change alters
 * its text.
 */
#include "Engine/Storage/Preferences.h"

#include "Engine/Core/Application.h"
#include "Engine/Storage/DataFolder.h"

namespace Engine
{

Preferences::Preferences()
{
    auto& folder = GetSystem<DataFolder>();
    // Skips `Load` on a first start, when there is nothing to read.
    if (folder.Exists(FileName))
        folder.Load(FileName, [this](const std::string& text) { _values = Json::Object(Json::Parse(text).Members()); });
}

void Preferences::Set(std::string_view key, Json value)
{
    _values.Set(key, std::move(value));
    std::string text = _values.ToText();
    // `_written` advances only on success, so after a failed write the next `Set` tries again,
    // even with an unchanged value.
    if (text != _written && GetSystem<DataFolder>().Replace(FileName, text))
        _written = std::move(text);
}

} // namespace Engine
