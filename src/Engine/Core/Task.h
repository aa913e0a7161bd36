#pragma once

#include "Engine/Core/Object.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Engine
{

/// Thrown by a wait that was cancelled, or whose task will never finish. Uncaught, it ends a task quietly.
class TaskCanceled : public std::exception
{
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

class Wait;

/// What a task, its handles and those who await it share.
class TaskState : public std::enable_shared_from_this<TaskState>
{
public:
    TaskState() = default;
    ~TaskState();
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;

    bool IsDone() const { return _status != Status::Running; }
    /// Neither done, stopped nor bereft of its owner.
    bool IsRunning() const { return !IsDone() && !_stopped && !_owner.IsExpired(); }
    void Stop();
    void MakeRoutine() { _routine = true; }
    void ThrowUnlessSucceeded();

    void Begin(std::coroutine_handle<> frame, const Object* owner);
    void SuspendOn(Wait& wait);
    void SuspendOn(TaskState& other);
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    /// Ends the task with its result or error, and resumes those who await it.
    void Finish();
    /// Ends the task without a result; those who await it learn so in the next pass of the scheduler.
    void Abandon();

private:
    friend class TaskScheduler;

    enum class Status
    {
        Running,
        Succeeded,
        Failed,
        Canceled
    };

    void Enlist();
    void Resume();
    void DestroyFrame();
    void ReportError();

    Status _status = Status::Running;
    bool _stopped = false;
    bool _routine = false;
    bool _enlisted = false;
    bool _errorSeen = false;
    std::exception_ptr _error;
    std::coroutine_handle<> _frame;
    Ref<const Object> _owner;
    Wait* _wait = nullptr;
    std::shared_ptr<TaskState> _awaited;
    std::vector<std::weak_ptr<TaskState>> _waiters;
};

namespace Detail
{

template <class T>
struct TaskResult : TaskState
{
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState
{
};

template <class T>
struct PromiseBase
{
    void return_value(T value) { state->value.emplace(std::move(value)); }
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <>
struct PromiseBase<void>
{
    void return_void() {}
    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
};

struct FinalAwaiter : std::suspend_always
{
    void await_suspend(std::coroutine_handle<>) const noexcept { state->Finish(); }
    TaskState* state;
};

} // namespace Detail

/// A coroutine that starts at once and runs to its first wait. The handle may be awaited, kept, copied or dropped.
///
/// Its owner is `*this` (for a free function, a first parameter that is an `Object&`). It goes on while the owner is
/// disabled and never resumes once the owner is gone. Take other parameters by value, hold other objects across a
/// wait by `Ref`, and never write one as a capturing lambda. An error that nobody awaits is logged.
template <class T = void>
class Task
{
public:
    class promise_type : public Detail::PromiseBase<T>
    {
    public:
        promise_type() = default;

        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...)
        {
            if constexpr (std::is_convertible_v<First*, const Object*>)
                _owner = &first;
        }

        Task get_return_object()
        {
            this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this), _owner);
            return Task(this->state);
        }

        std::suspend_never initial_suspend() noexcept { return {}; }
        Detail::FinalAwaiter final_suspend() noexcept { return {{}, this->state.get()}; }
        void unhandled_exception() { this->state->SetError(std::current_exception()); }

    private:
        const Object* _owner = nullptr;
    };

    /// An empty handle: not running, and with no result.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskResult<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return !_state || _state->IsDone(); }
    bool IsRunning() const { return _state && _state->IsRunning(); }

    /// The task never resumes; nor does a task of the same owner that it awaits.
    void Stop() const
    {
        if (_state)
            _state->Stop();
    }

    /// The result of a finished task; throws what ended it otherwise.
    T Result() const
    {
        if (!_state)
            throw TaskCanceled();
        _state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>)
            return *_state->value;
    }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Result(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        waiter.promise().state->SuspendOn(*_state);
    }

private:
    friend class Component;
    std::shared_ptr<Detail::TaskResult<T>> _state;
};

/// A task that a callback finishes. Copies share it; it is cancelled when the last one goes without a result.
template <class T = void>
class CompletionSource
{
public:
    Task<T> GetTask() const { return Task<T>(_shared->state); }

    /// Resumes those who await the task, at once. False when it had already ended.
    template <class... Value>
    bool TrySetResult(Value... value) const
    {
        static_assert(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1));
        Detail::TaskResult<T>& state = *_shared->state;
        if (state.IsDone())
            return false;
        if constexpr (!std::is_void_v<T>)
            state.value.emplace(std::move(value)...);
        state.Finish();
        return true;
    }

private:
    struct Shared
    {
        ~Shared() { state->Abandon(); }
        std::shared_ptr<Detail::TaskResult<T>> state = std::make_shared<Detail::TaskResult<T>>();
    };

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

/// Resumes waiting tasks, in the order they first waited.
class TaskScheduler
{
public:
    void ResumeTasks() { Resume(false); }
    void ResumeRoutines() { Resume(true); }
    void AbandonAll();
    size_t LiveTasks() const;

private:
    friend TaskState;
    void Resume(bool routines);

    std::vector<std::shared_ptr<TaskState>> _tasks;
};

} // namespace Engine
