#pragma once

#include <string>

/// A fresh folder that is removed with this object.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }
    /// Makes the folders on the way.
    void Write(const std::string& file, const std::string& text) const;
    /// Empty when there is no such file.
    std::string Read(const std::string& file) const;
    bool Has(const std::string& file) const;

private:
    std::string _path;
};
