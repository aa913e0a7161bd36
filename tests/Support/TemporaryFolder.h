#pragma once

#include "App/Playtest/ScratchFolder.h"

/// A scratch folder whose files a test prepares and looks at.
class TemporaryFolder : public ScratchFolder
{
public:
    /// Makes the folders on the way.
    void Write(const std::string& file, const std::string& text) const;
    /// Empty when there is no such file.
    std::string Read(const std::string& file) const;
    bool Has(const std::string& file) const;
};
