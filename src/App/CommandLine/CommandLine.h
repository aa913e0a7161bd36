#pragma once

#include "App/LaunchSettings.h"

#include <functional>
#include <span>

using Arguments = std::span<const char* const>;

struct PlaytestFlags
{
    DriverSettings settings;
    std::string script; ///< Empty for standard input.
};

struct PreviewFlags : PlaytestFlags
{
    int frames = 30;
    int every = 0;
    std::string shot;
};

/// Each of these parses a program's arguments, its name first, runs it and gives the exit code. Bad flags give the
/// usage and 2; an exception gives one line and 1.
int RunWithGameFlags(Arguments arguments, const std::function<int(const LaunchSettings&)>& program);
int RunWithPlaytestFlags(Arguments arguments, const std::function<int(const PlaytestFlags&)>& program);
int RunWithPreviewFlags(Arguments arguments, const std::function<int(const PreviewFlags&)>& program);
