#pragma once

#include "Engine/Core/Task.h"

#include <functional>

namespace Engine
{

/// Passed to a wait, which then throws `TaskCanceled` once the source has been cancelled.
class CancellationToken
{
public:
    bool IsCanceled() const { return _canceled && *_canceled; }

private:
    friend class CancellationSource;
    std::shared_ptr<bool> _canceled;
};

class CancellationSource
{
public:
    CancellationToken Token();
    /// Cancels the tokens handed out so far. Later ones start afresh.
    void Cancel();

private:
    CancellationToken _token;
};

/// What a task `co_await`s. Every wait, even one of no length, lasts until a later frame.
class [[nodiscard]] Wait : public std::suspend_always
{
public:
    /// Over when the clock (null for none) reaches the deadline and the condition (if any) holds.
    Wait(const double* clock, double deadline, std::function<bool()> condition, CancellationToken token);

    bool Poll();
    void await_resume() const;

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter)
    {
        waiter.promise().state->SuspendOn(*this);
    }

private:
    uint64_t _frame;
    const double* _clock;
    double _deadline;
    std::function<bool()> _condition;
    CancellationToken _token;
    std::exception_ptr _error;
};

Wait NextFrame(CancellationToken token = {});
/// In game time, which runs with the time scale.
Wait Delay(int milliseconds, CancellationToken token = {});
Wait DelaySeconds(float seconds, CancellationToken token = {});
Wait DelayRealtime(int milliseconds, CancellationToken token = {});
/// Checks once a frame, from the next frame on.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});

} // namespace Engine
