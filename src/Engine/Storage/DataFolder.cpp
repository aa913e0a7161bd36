#include "Engine/Storage/DataFolder.h"

#include "Engine/Core/Application.h"
#include "Engine/Storage/Json.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Engine
{

namespace
{

/// Far beyond any file that the game writes.
constexpr size_t MaxFileBytes = size_t{16} << 20;

class FileDescriptor
{
public:
    explicit FileDescriptor(int number) : _number(number) {}
    ~FileDescriptor() { ::close(_number); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    operator int() const { return _number; }

private:
    int _number;
};

std::system_error NotAFile()
{
    return {EINVAL, std::generic_category(), "open: not a regular file"};
}

} // namespace

DataFolder::DataFolder() : _folder(Application::Current().Settings().dataFolder)
{
    // A folder that cannot be made shows at the first write.
    std::error_code ignored;
    std::filesystem::create_directories(_folder, ignored);
}

/// Without a folder, every name would be taken from wherever the game was started.
void DataFolder::RequireFolder() const
{
    if (_folder.empty())
        throw std::system_error(ENOENT, std::generic_category(), "no data folder");
}

/// Runs a system call, and throws if it fails.
template <class Call>
auto DataFolder::Perform(const char* operation, const Call& call)
{
    RequireFolder();
    if (_shouldFail && _shouldFail())
        throw std::system_error(EIO, std::generic_category(), operation);

    // No call here waits on anything but a regular file, so retrying after a signal cannot hold a quit up.
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), operation);
    return result;
}

std::string DataFolder::PathOf(const std::string& name) const
{
    return (std::filesystem::path(_folder) / name).string();
}

bool DataFolder::Exists(const std::string& name) const
{
    std::error_code ignored;
    return !_folder.empty() && std::filesystem::exists(std::filesystem::symlink_status(PathOf(name), ignored));
}

std::optional<std::string> DataFolder::Read(const std::string& name)
{
    try
    {
        return ReadAll(PathOf(name));
    }
    catch (const std::system_error& error)
    {
        // A missing file is what every first start finds.
        const bool missing = error.code() == std::errc::no_such_file_or_directory;
        Log::Write(missing ? LogLevel::Info : LogLevel::Error,
                   fmt::format("Failed to read from {0} with exception {1}", PathOf(name), error.what()));
        return std::nullopt;
    }
}

bool DataFolder::Load(const std::string& name, const std::function<void(const std::string&)>& parse)
{
    if (const std::optional<std::string> text = Read(name))
    {
        try
        {
            parse(*text);
            return true;
        }
        catch (const JsonError& error)
        {
            Log::Error("{} is damaged: {}", PathOf(name), error.what());
        }
    }

    try
    {
        SetAside(name);
    }
    catch (const std::system_error& error)
    {
        Log::Error("Could not set {} aside: {}", PathOf(name), error.what());
    }
    return false;
}

bool DataFolder::Replace(const std::string& name, std::string_view text)
{
    const std::string path = PathOf(name);
    const std::string draft = path + ".tmp";
    try
    {
        RequireFolder();
        if (_awaitingSetAside.contains(name))
            SetAside(name);
        // A draft is the folder's own: whatever an earlier run left in its place goes, even a pipe. What cannot simply
        // go, such as a folder, is set aside with all that it holds.
        if (::unlink(draft.c_str()) != 0 && errno != ENOENT)
            SetAside(name + ".tmp");
        WriteAll(draft, text, O_EXCL, true);
        Perform("rename", [&] { return std::rename(draft.c_str(), path.c_str()); });
        SyncFolder();
        return true;
    }
    catch (const std::system_error& error)
    {
        if (!_folder.empty())
            ::unlink(draft.c_str());
        Log::Error("Failed to write to {0} with exception {1}", path, error.what());
        return false;
    }
}

bool DataFolder::Append(const std::string& name, std::string_view text, size_t maxBytes)
{
    const std::string path = PathOf(name);
    try
    {
        RequireFolder();
        std::error_code missing;
        if (const auto size = std::filesystem::file_size(path, missing); !missing && size + text.size() > maxBytes)
        {
            const std::string lines = Read(name).value_or("");
            const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), maxBytes / 2));
            return Replace(name, (cut != std::string::npos ? lines.substr(cut + 1) : "").append(text));
        }
        WriteAll(path, text, O_APPEND, false);
        return true;
    }
    catch (const std::system_error& error)
    {
        Log::Error("Failed to write to {0} with exception {1}", path, error.what());
        return false;
    }
}

/// Opens nothing but a regular file. A pipe would hold the open until something writes to it, and a device may act on
/// being opened; so one is refused before the open, and one put in place during it, after.
int DataFolder::OpenFile(const std::string& path, int flags)
{
    RequireFolder();
    struct stat status{};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        throw NotAFile();
    const int number =
        Perform("open", [&] { return ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666); });
    if (::fstat(number, &status) != 0 || !S_ISREG(status.st_mode))
    {
        ::close(number);
        throw NotAFile();
    }
    return number;
}

std::string DataFolder::ReadAll(const std::string& path)
{
    const FileDescriptor file(OpenFile(path, O_RDONLY));
    std::string text;
    std::array<char, 16384> block{};
    while (const ssize_t count = Perform("read", [&] { return ::read(file, block.data(), block.size()); }))
    {
        text.append(block.data(), static_cast<size_t>(count));
        if (text.size() > MaxFileBytes)
            throw std::system_error(EFBIG, std::generic_category(), "read");
    }
    return text;
}

void DataFolder::WriteAll(const std::string& path, std::string_view text, int mode, bool sync)
{
    const FileDescriptor file(OpenFile(path, O_WRONLY | O_CREAT | mode));
    while (!text.empty())
        text.remove_prefix(Perform("write", [&] { return ::write(file, text.data(), text.size()); }));
    if (sync)
        Perform("sync", [&] { return ::fsync(file); });
}

void DataFolder::SetAside(const std::string& name)
{
    if (Exists(name))
    {
        _awaitingSetAside.insert(name);
        std::string aside = name + ".damaged";
        for (int number = 2; Exists(aside); ++number)
            aside = fmt::format("{}.damaged{}", name, number);
        Perform("rename", [&] { return std::rename(PathOf(name).c_str(), PathOf(aside).c_str()); });
        Log::Warning("{} was set aside as {}", PathOf(name), aside);
    }
    _awaitingSetAside.erase(name);
}

/// Makes a rename last. Not every file system can, and the file is whole either way.
void DataFolder::SyncFolder() const
{
    if (const int number = ::open(_folder.c_str(), O_RDONLY | O_CLOEXEC); number >= 0)
        ::fsync(FileDescriptor(number));
}

} // namespace Engine
