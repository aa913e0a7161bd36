/*
 * Records the processor time and allocations of each application frame, between its Input and
 * Destruction phases. Defining malloc here replaces the C library's for the whole program, adding
 * only the count. Both figures belong to the calling thread, so work on other threads does not
 * show.
 */
#include "bench/FrameRecorder.h"

#include "App/Playtest/Driver.h"
#include "bench/Budgets.h"

#include <numeric>

namespace
{

thread_local uint64_t allocationCount = 0;

} // namespace

double Quantile(std::vector<double> values, double fraction)
{
    std::ranges::sort(values);
    // Truncates to the lower index: 0.99 of 900 values is 0.99 * 899 = 890.01, so index 890, the
    // tenth greatest.
    return values.at(static_cast<size_t>(fraction * static_cast<double>(values.size() - 1)));
}

// Counted below `new`, so that the libraries' own allocations show too.
extern "C" void* __libc_malloc(size_t size);

extern "C" void* malloc(size_t size) noexcept
{
    ++allocationCount;
    return __libc_malloc(size);
}

FrameRecorder::FrameRecorder()
{
    const auto begin = [this]
    {
        _allocationsAtStart = allocationCount;
        _frameStart = Budgets::ThreadMilliseconds();
    };
    const auto end = [this]
    {
        // Both readings come before the vectors grow, so the recorder's own allocations are not
        // counted.
        const double milliseconds = Budgets::ThreadMilliseconds() - _frameStart;
        _allocations.push_back(static_cast<double>(allocationCount - _allocationsAtStart));
        _milliseconds.push_back(milliseconds);
    };
    Application::Current().On(Phase::Input).Subscribe(this, begin);
    Application::Current().On(Phase::Destruction).Subscribe(this, end);
}

void FrameRecorder::Clear()
{
    // The start marks stay, so a frame under way is still recorded whole when it ends.
    _milliseconds.clear();
    _allocations.clear();
}

double FrameRecorder::Milliseconds(double fraction) const
{
    return Quantile(_milliseconds, fraction);
}

double FrameRecorder::Allocations(double fraction) const
{
    return Quantile(_allocations, fraction);
}

double FrameRecorder::TotalMilliseconds() const
{
    return std::reduce(_milliseconds.begin(), _milliseconds.end());
}

double DrawingRate(Driver& game)
{
    constexpr int Frames = 12;
    game.DrawAndWait(); // The first picture also compiles shaders and fills the atlas.
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < Frames; ++frame)
    {
        // Each picture follows a simulated frame, whose time counts in the rate too.
        game.RunFrames(1);
        game.DrawAndWait();
    }
    return Frames / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
