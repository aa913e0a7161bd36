#pragma once

#include "App/LaunchSettings.h"
#include "App/Playtest/ScratchFolder.h"
#include "Engine/Engine.h"
#include "Engine/Host/Window.h"
#include "Engine/Rendering/FrameRenderer.h"
#include "Engine/Scene/SceneManager.h"

#include <chrono>

/// A command that could not be carried out. The game can go on.
class DriverError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct RunState
{
    uint64_t frame = 0;
    std::vector<std::string> scenes; ///< Without the persistent one.
    float timeScale = 1;
    float fixedStep = 0;
    size_t liveObjects = 0;
    size_t liveTasks = 0;
    int exceptions = 0;
};

/// The whole game on a clock of 1/60 s a frame, driven only as a player could drive it. It draws only for a shot.
/// Points are fractions of the game's area from its top left. What fails throws `DriverError`, or `FatalError` once
/// the game has quit.
class Driver : public Object
{
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr float DefaultPatience = 10;

    explicit Driver(DriverSettings settings);
    /// Ends the game as closing its window does.
    ~Driver() override;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// In the background the time passes without frames, as on a phone.
    void RunFrames(int count);
    /// At least one frame.
    void Wait(float seconds);
    /// Plays as a slower or faster device would. Seconds to wait still stand for `FramesPerSecond` frames each.
    void SetFrameLength(float seconds) { _frameLength = seconds; }

    /// Each change of the finger lasts one frame.
    void Press(Vector2 point);
    void Drag(Vector2 point);
    void Release();
    void Tap(Vector2 point);
    /// Taps the middle of the visible UI element of that object name or label; fails if it is absent or covered.
    void Click(std::string_view name);

    /// Runs until a visible label, or a log line since the last such call, contains the text.
    void Until(std::string_view text, float seconds = DefaultPatience);
    /// Runs until the condition holds; false if it still does not when the time is up.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = DefaultPatience);

    void Background();
    void Foreground();
    /// Closes the game and starts it again on the same data folder, `secondsAway` later by the wall clock.
    void Restart(int64_t secondsAway = 0);

    /// Draws the current frame, and waits until the picture is there.
    FrameStats DrawAndWait();
    /// Draws the current frame and saves it as a PNG file.
    FrameStats Shot(const std::string& file);

    /// Whether a visible label contains the text.
    bool Sees(std::string_view text) const;
    /// Whether `Click` would succeed now.
    bool CanClick(std::string_view name) const;
    /// Whether a tap on the middle of that UI element would reach it.
    bool IsUncovered(const GameObject& element) const;
    /// Every object, active or not, in hierarchy order; with a name, those with a component of that class.
    std::vector<const GameObject*> Objects(std::string_view className = {}) const;
    /// Nothing for UI that does not show, and without a camera.
    std::optional<Vector2> ScreenPoint(const GameObject& object) const;
    Vector2 ScreenPoint(Vector3 worldPoint) const;
    RunState State() const;
    /// Since the last start.
    const std::string& LogText() const { return _log; }
    DriverSettings& Settings() { return _settings; }

protected:
    /// For a derived class that has more to prepare before it calls `Start`.
    struct Unstarted
    {
    };
    Driver(DriverSettings settings, Unstarted);

    void Start();
    /// Runs in each new application, before the game boots.
    virtual void OnStarting() {}
    /// Runs before `Restart` ends an application.
    virtual void OnRestarting() {}

private:
    void Close();
    FrameStats Draw();
    void ShowFrame();
    void ThrowIfEnded() const;

    DriverSettings _settings;
    std::optional<ScratchFolder> _ownDataFolder;
    std::string _log;
    size_t _logSearched = 0;
    float _frameLength = 1.0f / FramesPerSecond;
    bool _fingerIsDown = false;
    std::chrono::steady_clock::time_point _nextShownFrame;

    // Destroyed from the bottom up, so that the graphics context goes last.
    std::optional<Window> _window;
    std::optional<Application> _application;
    std::optional<FrameRenderer> _renderer;
};
