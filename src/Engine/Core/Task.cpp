/*
 * Carries a coroutine from its first wait to its end. A task that suspends enlists with the
 * application's scheduler, whose passes poll its wait or check the task it awaits. `Finish`
 * resumes waiters on the spot, whereas `Abandon` leaves them for a later pass. Errors stay in the
 * state until a caller rethrows them or they are reported.
 */
#include "Engine/Core/Task.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Wait.h"

namespace Engine
{

namespace
{

bool IsCancellation(const std::exception_ptr& error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const TaskCanceled&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}

} // namespace

TaskState::~TaskState()
{
    ReportError();
}

// Only marks the task; a scheduler pass destroys the frame later. The mark spreads to an awaited
// task that has a frame and the same owner.
void TaskState::Stop()
{
    if (IsDone())
        return;
    _stopped = true;
    if (_awaited && _awaited->_frame && _awaited->_owner.GetLifetime() == _owner.GetLifetime())
        _awaited->Stop();
}

void TaskState::ThrowUnlessSucceeded()
{
    switch (_status)
    {
    case Status::Succeeded:
        return;
    case Status::Failed:
        _errorSeen = true;
        std::rethrow_exception(_error);
    case Status::Canceled:
        throw TaskCanceled();
    case Status::Running:
        throw std::logic_error("The task has not finished");
    }
}

void TaskState::Begin(std::coroutine_handle<> frame, const Object* owner)
{
    _frame = frame;
    _owner = owner;
}

void TaskState::SuspendOn(Wait& wait)
{
    _wait = &wait;
    Enlist();
}

void TaskState::SuspendOn(TaskState& other)
{
    _awaited = other.shared_from_this();
    other._waiters.push_back(weak_from_this());
    // A task stopped while its body was running had nothing awaited to pass the stop to, so it is
    // repeated here.
    if (_stopped)
        Stop();
    Enlist();
}

void TaskState::Finish()
{
    // Destroying the frame drops the promise's reference, which may be the last one.
    const auto self = shared_from_this();
    DestroyFrame();
    if (!_error)
        _status = Status::Succeeded;
    else
        _status = IsCancellation(_error) ? Status::Canceled : Status::Failed;

    // The status is already set, so a resumed waiter can read the result. A waiter that has moved
    // on to something else is skipped.
    for (const auto& entry : std::exchange(_waiters, {}))
    {
        const auto waiter = entry.lock();
        if (waiter && waiter->_awaited == self && waiter->IsRunning())
            waiter->Resume();
    }
    // One that failed before its first wait has yet to return to a caller who may await it.
    if (_enlisted)
        ReportError();
}

void TaskState::Abandon()
{
    if (IsDone())
        return;
    // Set before the frame goes, so destructors running there find the task done.
    _status = Status::Canceled;
    _wait = nullptr;
    _awaited = nullptr;
    DestroyFrame();
}

void TaskState::Enlist()
{
    if (!std::exchange(_enlisted, true))
        Application::Current().Tasks()._tasks.push_back(shared_from_this());
}

void TaskState::Resume()
{
    // Cleared first because the body may set either again at its next wait.
    _wait = nullptr;
    _awaited = nullptr;
    _frame.resume();
}

void TaskState::DestroyFrame()
{
    if (_frame)
        std::exchange(_frame, nullptr).destroy();
}

void TaskState::ReportError()
{
    // Marking the error as seen keeps the destructor from reporting it twice.
    if (_status == Status::Failed && !std::exchange(_errorSeen, true))
        ReportException(_error, _owner.Get());
}

void TaskScheduler::AbandonAll()
{
    for (const auto& task : std::exchange(_tasks, {}))
        task->Abandon();
}

size_t TaskScheduler::LiveTasks() const
{
    return static_cast<size_t>(std::ranges::count_if(_tasks, [](const auto& task) { return !task->IsDone(); }));
}

void TaskScheduler::Resume(bool routines)
{
    // By index: a resumed task may start others.
    for (size_t index = 0, count = _tasks.size(); index < count; ++index) // NOLINT(modernize-loop-convert)
    {
        // The count was taken before the loop, so tasks enlisted during this pass wait for the
        // next. Stopped or ownerless tasks are dropped in either kind of pass.
        TaskState& task = *_tasks[index];
        if (!task.IsRunning())
            task.Abandon();
        else if (task._routine == routines && (task._wait != nullptr ? task._wait->Poll() : task._awaited->IsDone()))
            task.Resume();
    }
    std::erase_if(_tasks, [](const auto& task) { return task->IsDone(); });
}

} // namespace Engine
