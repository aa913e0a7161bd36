#pragma once

#include "Engine/Core/Object.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace Engine
{

/// The player's files, by their names inside `ApplicationSettings::dataFolder`. A system.
/// Failures are logged with the full path and answered with false or nothing.
class DataFolder : public Object
{
public:
    DataFolder();

    std::string PathOf(const std::string& name) const;

    /// Nothing when the file is missing or cannot be read. Anything but a regular file, such as a pipe, a socket, a
    /// device or a folder, counts as one that cannot be read, and is never waited on.
    std::optional<std::string> Read(const std::string& name);
    /// Reads a file and hands it to `parse`, which throws `JsonError` at text that it cannot use. A file that is there
    /// but cannot be read or used is renamed to its name plus ".damaged" (numbered if taken), never overwritten.
    bool Load(const std::string& name, const std::function<void(const std::string&)>& parse);
    /// Writes beside the file, syncs and renames: whatever happens, it holds either its old text or the new. Whatever
    /// stands in the draft's place and cannot be unlinked is set aside as a damaged file is.
    bool Replace(const std::string& name, std::string_view text);
    /// Appends to a log. One that would outgrow `maxBytes` first loses the older half of its lines.
    bool Append(const std::string& name, std::string_view text, size_t maxBytes);
    bool Exists(const std::string& name) const;

    /// For tests: asked before each file operation, which fails when the answer is true.
    void FailWhen(std::function<bool()> shouldFail) { _shouldFail = std::move(shouldFail); }

private:
    void RequireFolder() const;
    template <class Call>
    auto Perform(const char* operation, const Call& call);

    int OpenFile(const std::string& path, int flags);
    std::string ReadAll(const std::string& path);
    void WriteAll(const std::string& path, std::string_view text, int mode, bool sync);
    void SetAside(const std::string& name);
    void SyncFolder() const;

    std::string _folder;
    std::function<bool()> _shouldFail;
    /// Damaged files that could not be renamed yet.
    std::set<std::string> _awaitingSetAside;
};

} // namespace Engine
