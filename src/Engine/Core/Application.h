#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/Time.h"

#include <string>
#include <vector>

namespace Engine
{

/// The stages of a frame, in order. Waiting tasks resume before `Update`, routines after it.
enum class Phase
{
    Input,
    UIEvents,
    Services, ///< Callbacks queued by outside services.
    Start,
    FixedUpdate, ///< This and `Physics` run once for each physics step.
    Physics,
    Update,
    Tweens,
    Navigation,
    Animation,
    Ragdolls,
    LateUpdate,
    Cameras,
    Particles,
    UILayout,
    Audio,
    Destruction,
    Count
};

struct ApplicationSettings
{
    std::vector<std::string> contentFolders; ///< Searched in order.
    std::string dataFolder;
    uint64_t seed = 1;
    /// When set, the wall clock starts here (seconds since 1970) and runs with the frames.
    std::optional<int64_t> wallClockStart;
    bool logToConsole = true;
};

/// Wishes that the host applies to the display.
struct DisplaySettings
{
    int targetFrameRate = 60;
    int vSyncCount = 1;
    bool neverSleep = false;
};

/// One run of the game: the frame, and the owner of all state that lasts as long. There is one at a time.
class Application
{
public:
    explicit Application(ApplicationSettings settings);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static Application* TryCurrent();

    /// The one instance of a system (any `Object` with a default constructor), made on first use.
    template <class System>
    System& Get()
    {
        Object* system = FindSystem(IdOf<System>());
        return static_cast<System&>(system != nullptr ? *system
                                                      : AddSystem(IdOf<System>(), std::make_unique<System>()));
    }

    /// Systems join the frame by subscribing to a phase.
    Event<>& On(Phase phase) { return _phases.at(static_cast<size_t>(phase)); }

    /// Runs everything but the drawing. `seconds` is the real time since the last frame.
    void RunFrame(float seconds);
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void Quit(int exitCode);
    /// Set once the run is to end.
    std::optional<int> ExitCode() const { return _exitCode; }

    const ApplicationSettings& Settings() const { return _settings; }
    DisplaySettings& Display() { return _display; }
    FrameClock& Clock() { return _clock; }
    TaskScheduler& Tasks() { return _tasks; }
    RandomGenerator& GetRandom() { return _random; }
    /// Seconds since 1970, UTC.
    int64_t WallClock() const;

    void CountException() { ++_exceptions; }
    int ExceptionCount() const { return _exceptions; }

    Event<LogLevel, std::string_view> OnLog;
    /// True on going to the background, false on coming back.
    Event<bool> OnPause;
    /// Raised while every system still exists.
    Event<> OnShutdown;

private:
    Object* FindSystem(TypeId type) const;
    Object& AddSystem(TypeId type, std::unique_ptr<Object> system);
    void Run(Phase phase);
    void RunPhysicsSteps();

    ApplicationSettings _settings;
    DisplaySettings _display;
    FrameClock _clock;
    TaskScheduler _tasks;
    RandomGenerator _random;
    std::array<Event<>, static_cast<size_t>(Phase::Count)> _phases;
    std::vector<std::pair<TypeId, std::unique_ptr<Object>>> _systems;
    std::optional<int> _exitCode;
    int _exceptions = 0;
    bool _paused = false;
};

template <class System>
System& GetSystem()
{
    return Application::Current().Get<System>();
}

} // namespace Engine
