/*
 * Converts between a moment counted in whole seconds and its fixed-width UTC text. Parsing leans
 * on formatting: it reads the digits loosely, then accepts the result only if writing it again
 * gives the same text.
 */
#include "Engine/Storage/DateTime.h"

#include "Engine/Core/Application.h"

#include <charconv>

namespace Engine
{

DateTime CurrentDateTime()
{
    return DateTime(std::chrono::seconds(Application::Current().WallClock()));
}

std::string ToIso8601(DateTime time)
{
    // Rounds down rather than toward zero, so the time of day stays non-negative before 1970:
    // second -1 becomes 1969-12-31T23:59:59Z.
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseIso8601(std::string_view text)
{
    using namespace std::chrono;

    // The fixed length keeps every index used below inside the text.
    if (text.size() != std::string_view("YYYY-MM-DDThh:mm:ssZ").size())
        return std::nullopt;
    const auto number = [text](size_t start, size_t digits)
    {
        // Stays 0 when no digit can be read; month or day 0 then fails `date.ok()`.
        uint16_t value = 0;
        std::from_chars(&text[start], &text[start + digits], value);
        return value;
    };

    const year_month_day date(year(number(0, 4)), month(number(5, 2)), day(number(8, 2)));
    if (!date.ok())
        return std::nullopt;
    const DateTime time = sys_days(date) + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
    // A stray character or a 25th hour does not survive being written again.
    return ToIso8601(time) == text ? std::optional(time) : std::nullopt;
}

} // namespace Engine
