#pragma once

// These exist only when the leak checker is linked in.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" [[gnu::weak]] void __lsan_disable();
extern "C" [[gnu::weak]] void __lsan_enable();
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

/// Hides what is allocated during its life from the leak checker. For tests that draw: the graphics driver is unloaded
/// without freeing its tables.
struct IgnoredLeaks
{
    IgnoredLeaks()
    {
        if (__lsan_disable != nullptr)
            __lsan_disable();
    }

    ~IgnoredLeaks()
    {
        if (__lsan_enable != nullptr)
            __lsan_enable();
    }

    IgnoredLeaks(const IgnoredLeaks&) = delete;
    IgnoredLeaks& operator=(const IgnoredLeaks&) = delete;
};
