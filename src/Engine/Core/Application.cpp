/*
 * Drives one run of the game: a frame advances the clock, then runs the phases in order, with the
 * physics steps and the resuming of tasks and routines between them. Phases are events that
 * systems subscribe to. The running instance records itself on construction and clears that at the
 * end of its destruction, so another can be made only after it is gone.
 */
#include "Engine/Core/Application.h"

#include <ctime>

namespace Engine
{

namespace
{

/// After a hitch the game slows down rather than jumps.
constexpr float LongestFrame = 0.1f;
constexpr double MostPhysicsSteps = 8;

Application* currentApplication = nullptr;

} // namespace

Application::Application(ApplicationSettings settings) : _settings(std::move(settings)), _random(_settings.seed)
{
    if (currentApplication != nullptr)
        throw std::logic_error("Another application is running");
    currentApplication = this;
}

Application::~Application()
{
    Guarded(nullptr, [this] { OnShutdown.Invoke(); });
    _tasks.AbandonAll();
    // Systems go newest first, as a later one may use an earlier one. Each leaves the list before
    // it is destroyed, so a lookup from its destructor does not find it.
    while (!_systems.empty())
    {
        const std::unique_ptr<Object> last = std::move(_systems.back().second);
        _systems.pop_back();
    }
    currentApplication = nullptr;
}

Application& Application::Current()
{
    if (currentApplication == nullptr)
        throw std::logic_error("No application is running");
    return *currentApplication;
}

Application* Application::TryCurrent()
{
    return currentApplication;
}

void Application::RunFrame(float seconds)
{
    ++_clock.frame;
    // A frame of 0.25 seconds counts as 0.1, and a negative time as 0.
    _clock.unscaledDelta = seconds > 0 ? std::min(seconds, LongestFrame) : 0;
    _clock.delta = _clock.holds > 0 ? 0 : _clock.unscaledDelta * _clock.scale;
    _clock.unscaledNow += _clock.unscaledDelta;
    _clock.now += _clock.delta;

    for (const Phase phase : {Phase::Input, Phase::UIEvents, Phase::Services, Phase::Start})
        Run(phase);
    RunPhysicsSteps();
    _tasks.ResumeTasks();
    Run(Phase::Update);
    _tasks.ResumeRoutines();
    for (auto phase = static_cast<int>(Phase::Tweens); phase < static_cast<int>(Phase::Count); ++phase)
        Run(static_cast<Phase>(phase));
}

void Application::SetPaused(bool paused)
{
    if (std::exchange(_paused, paused) != paused)
        Guarded(nullptr, [&] { OnPause.Invoke(paused); });
}

void Application::Quit(int exitCode)
{
    // The highest code wins: after Quit(3), Quit(0) leaves 3. A negative code becomes 0.
    _exitCode = std::max(exitCode, _exitCode.value_or(0));
}

int64_t Application::WallClock() const
{
    if (_settings.wallClockStart)
        return *_settings.wallClockStart + static_cast<int64_t>(_clock.unscaledNow);
    return std::time(nullptr);
}

Object* Application::FindSystem(TypeId type) const
{
    for (const auto& [id, system] : _systems)
    {
        if (id == type)
            return system.get();
    }
    return nullptr;
}

Object& Application::AddSystem(TypeId type, std::unique_ptr<Object> system)
{
    // The reference is to the system itself, so it stays valid when the list grows.
    return *_systems.emplace_back(type, std::move(system)).second;
}

void Application::Run(Phase phase)
{
    Guarded(nullptr, [&] { On(phase).Invoke(); });
}

void Application::RunPhysicsSteps()
{
    if (_clock.fixedStep == 0)
        return;
    // Kept as a fraction of a step, so that motion stays smooth when slow motion changes the step's length.
    _clock.stepFraction = std::min(_clock.stepFraction + double{_clock.delta} / _clock.fixedStep, MostPhysicsSteps);
    _clock.inPhysicsStep = true;
    // With a step of 0.02 and a delta of 0.05, 2.5 steps are due: two run and 0.5 waits for the
    // next frame. The step length is tested again because it may change during a step.
    while (_clock.stepFraction >= 1 && _clock.fixedStep > 0)
    {
        _clock.stepFraction -= 1;
        ++_clock.physicsStep;
        Run(Phase::FixedUpdate);
        Run(Phase::Physics);
    }
    _clock.inPhysicsStep = false;
}

} // namespace Engine
