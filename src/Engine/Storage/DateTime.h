#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Engine
{

/// A moment in UTC, to the second.
using DateTime = std::chrono::sys_seconds;

/// By the application's wall clock.
DateTime CurrentDateTime();

/// As in "2026-03-01T18:30:00Z".
std::string ToIso8601(DateTime time);
/// Nothing unless the text has that very form and names a moment that exists.
std::optional<DateTime> ParseIso8601(std::string_view text);

} // namespace Engine
