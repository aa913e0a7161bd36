/*
 * Builds the waits that tasks suspend on and decides when each is over. The factory functions
 * supply a clock with a deadline, a condition or neither. Poll tells whether the task may go on,
 * and await_resume then throws inside the task if the condition failed or the wait was cancelled.
 */
#include "Engine/Core/Wait.h"

#include "Engine/Core/Time.h"

namespace Engine
{

CancellationToken CancellationSource::Token()
{
    if (!_token._canceled)
        _token._canceled = std::make_shared<bool>(false);
    return _token;
}

void CancellationSource::Cancel()
{
    // Giving up the flag leaves the old tokens cancelled and makes the next Token call create a
    // new one.
    if (_token._canceled)
        *std::exchange(_token._canceled, nullptr) = true;
}

Wait::Wait(const double* clock, double deadline, std::function<bool()> condition, CancellationToken token)
    : _frame(Time::Frame()), _clock(clock), _deadline(deadline), _condition(std::move(condition)),
      _token(std::move(token))
{
}

bool Wait::Poll()
{
    // Six frames of 1/60 s are 100 ms, whichever way their sum was rounded.
    constexpr double Tolerance = 1e-6;

    // Comes before the cancellation check, so that even a cancelled wait lasts until a later
    // frame.
    if (Time::Frame() == _frame)
        return false;
    if (_token.IsCanceled())
        return true;
    if (_clock != nullptr && *_clock + Tolerance < _deadline)
        return false;
    try
    {
        return !_condition || _condition();
    }
    catch (...)
    {
        // Kept for await_resume, so that the waiting task gets the exception and not the caller of
        // Poll.
        _error = std::current_exception();
        return true;
    }
}

void Wait::await_resume() const
{
    if (_error)
        std::rethrow_exception(_error);
    if (_token.IsCanceled())
        throw TaskCanceled();
}

Wait NextFrame(CancellationToken token)
{
    return {nullptr, 0, {}, std::move(token)};
}

Wait Delay(int milliseconds, CancellationToken token)
{
    return {&Time::Clock().now, Time::Now() + milliseconds / 1000.0, {}, std::move(token)};
}

Wait DelaySeconds(float seconds, CancellationToken token)
{
    return {&Time::Clock().now, Time::Now() + seconds, {}, std::move(token)};
}

Wait DelayRealtime(int milliseconds, CancellationToken token)
{
    return {&Time::Clock().unscaledNow, Time::UnscaledNow() + milliseconds / 1000.0, {}, std::move(token)};
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token)
{
    return {nullptr, 0, std::move(condition), std::move(token)};
}

} // namespace Engine
