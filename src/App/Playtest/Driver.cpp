/*
 * Plays the game on a clock of its own: a command passes input to the Pointer system, then runs
 * whole frames for the game to react. Start makes an application, hooks up the log and boots the
 * game; Close takes renderer and application down, and Restart does both on the same settings.
 * RunFrames is the one place that advances the game, and it throws once the game has quit.
 */
#include "App/Playtest/Driver.h"

#include "App/Boot.h"
#include "Engine/Host/Folders.h"
#include "Engine/Host/Host.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"

#include <thread>

namespace
{

/// Between the engine's fractions, which count from the bottom, and the driver's.
Vector2 FlipY(Vector2 fraction)
{
    return {fraction.x, 1 - fraction.y};
}

Vector2 ToPixels(Vector2 point)
{
    // On a screen of 540 by 960, the point (0.25, 0.25) flips to (0.25, 0.75) and becomes the
    // pixel (135, 720).
    return FlipY(point) * GetSystem<Screen>().Size();
}

int FramesIn(float seconds)
{
    // 0.5 s is 30 frames; 0.001 s rounds to 0 and is raised to 1.
    return std::max(RoundToInt(seconds * Driver::FramesPerSecond), 1);
}

/// The visible UI of that name or label: buttons first, and the front before the back.
std::vector<const GameObject*> ElementsCalled(std::string_view name)
{
    std::vector<const GameObject*> found;
    ptrdiff_t buttons = 0;
    for (const GameObject* object : GetSystem<UISystem>().VisibleObjects())
    {
        const auto* label = object->GetComponent<Text>();
        if (object->Name() != name && (label == nullptr || !label->IsEnabled() || label->PlainText() != name))
            continue;
        const bool isButton = object->GetComponentInParent<Button>() != nullptr;
        // Buttons fill the first places, and a new find goes to the head of its own group, which
        // reverses the order of the visit. Visiting label A, button B, label C and button D gives
        // D, B, C, A.
        found.insert(found.begin() + (isButton ? 0 : buttons), object);
        buttons += isButton ? 1 : 0;
    }
    return found;
}

struct ClickTarget
{
    std::optional<Vector2> point;
    std::string problem; ///< Why there is no point.
};

ClickTarget FindClickTarget(std::string_view name)
{
    auto& ui = GetSystem<UISystem>();
    ClickTarget target{.problem = fmt::format("nothing visible is called \"{}\"", name)};
    for (const GameObject* element : ElementsCalled(name))
    {
        const auto rect = ui.ViewportRect(*element);
        if (!rect)
            continue;
        const Vector2 point = FlipY(rect->Center());
        const GameObject* cover = ui.Covering(*element, ToPixels(point));
        if (cover == nullptr)
            return {point};
        // The search goes on, as a later element of the same name may be uncovered. If none is,
        // the last cover found is the one reported.
        target.problem = fmt::format("\"{}\" is covered by {}", name, cover->Path());
    }
    return target;
}

bool HasComponentNamed(const GameObject& object, std::string_view className)
{
    return className == "Transform" || std::ranges::any_of(object.Components(), [&](const auto& component)
                                                           { return component->GetTypeInfo().IsNamed(className); });
}

void CollectObjects(const GameObject& parent, std::string_view className, std::vector<const GameObject*>& found)
{
    for (const auto& child : parent.Children())
    {
        if (className.empty() || HasComponentNamed(*child, className))
            found.push_back(child.get());
        // Children are visited even if their parent does not match. The root passed in first is
        // itself left out.
        CollectObjects(*child, className, found);
    }
}

} // namespace

Driver::Driver(DriverSettings settings) : Driver(std::move(settings), Unstarted())
{
    // Within this constructor OnStarting is Driver's own empty one, as no derived part exists yet;
    // a derived class that overrides it takes the Unstarted constructor and calls Start itself. If
    // Start throws, the destructor still runs, because the delegated constructor has finished.
    Start();
}

Driver::Driver(DriverSettings settings, Unstarted) : _settings(std::move(settings))
{
    // Written back to the settings, so that a restart finds the same folder.
    if (_settings.dataFolder.empty())
        _settings.dataFolder = _ownDataFolder.emplace().Path();
    if (_settings.window)
        _window.emplace(GameTitle, _settings.size, Window::Kind::OnScreen);
}

Driver::~Driver()
{
    Close();
}

void Driver::Start()
{
    std::vector folders{FindContentFolder(GameId)};
    if (!_settings.contentOverlay.empty())
        folders.insert(folders.begin(), _settings.contentOverlay);
    Application& application = _application.emplace(ApplicationSettings{.contentFolders = std::move(folders),
                                                                        .dataFolder = _settings.dataFolder,
                                                                        .seed = _settings.seed,
                                                                        .wallClockStart = _settings.wallClockStart,
                                                                        .logToConsole = _settings.logToConsole});
    // Log and mark go back together: a mark beyond the end of the new log would hide its lines
    // from Until.
    _log.clear();
    _logSearched = 0;
    _fingerIsDown = false;
    application.OnLog.Subscribe(this, [this](LogLevel, std::string_view line) { _log.append(line) += '\n'; });

    const glm::ivec2 size = _window ? _window->SizeInPixels() : _settings.size;
    GetSystem<Screen>().SetWindowSize(size.x, size.y);
    OnStarting();
    Boot(_settings);
    ThrowIfEnded();
}

void Driver::Close()
{
    // No application is left if a restart failed halfway and the destructor comes here a second
    // time. The window stays, for the next start to use.
    if (_application)
        _application->SetPaused(true);
    _renderer.reset();
    _application.reset();
}

void Driver::Restart(int64_t secondsAway)
{
    Background();
    OnRestarting();
    // Read while the application still exists. A clock at 1'800'000'060 and 3600 seconds away
    // restart the game at 1'800'003'660.
    _settings.wallClockStart = Application::Current().WallClock() + secondsAway;
    Close();
    Start();
}

void Driver::RunFrames(int count)
{
    Application& application = Application::Current();
    // A paused game runs no frames, and one that pauses midway ends the loop early without an
    // error.
    for (int frame = 0; frame < count && !application.IsPaused(); ++frame)
    {
        application.RunFrame(_frameLength);
        // Comes before the check for the end, since closing the window quits the game in here.
        if (_settings.window)
            ShowFrame();
        ThrowIfEnded();
    }
}

void Driver::Wait(float seconds)
{
    RunFrames(FramesIn(seconds));
}

void Driver::Press(Vector2 point)
{
    if (Application::Current().IsPaused())
        throw DriverError("the game is in the background");
    // The exchange sets the flag and tells what it was. The pause is checked first, so that a
    // press refused in the background leaves the finger up.
    if (std::exchange(_fingerIsDown, true))
        throw DriverError("the finger is already down");
    GetSystem<Pointer>().Press(ToPixels(point));
    RunFrames(1);
}

void Driver::Drag(Vector2 point)
{
    if (!_fingerIsDown)
        throw DriverError("the finger is not down");
    GetSystem<Pointer>().Move(ToPixels(point));
    RunFrames(1);
}

void Driver::Release()
{
    _fingerIsDown = false;
    GetSystem<Pointer>().Release();
    RunFrames(1);
}

void Driver::Tap(Vector2 point)
{
    Press(point);
    Release();
}

void Driver::Click(std::string_view name)
{
    const ClickTarget target = FindClickTarget(name);
    if (!target.point)
        throw DriverError(target.problem);
    Tap(*target.point);
}

void Driver::Until(std::string_view text, float seconds)
{
    // Searches what was logged since the mark and moves the mark to the end: after a look at 100
    // characters, the next starts at 100. It comes first in the condition below, so the mark moves
    // even when a label has the text, and a later call no longer finds those lines.
    const auto logged = [&] { return _log.find(text, std::exchange(_logSearched, _log.size())) != std::string::npos; };
    if (!RunUntil([&] { return logged() || Sees(text); }, seconds))
        throw DriverError(fmt::format("no label or log line had \"{}\" within {} s", text, seconds));
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first frame and once more after the last: 0.05 s gives 3
    // frames and up to 4 tests. The count also falls while the game is paused, so the loop ends
    // there too.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft)
    {
        if (framesLeft == 0)
            return false;
        RunFrames(1);
    }
    return true;
}

void Driver::Background()
{
    _fingerIsDown = false;
    Application::Current().SetPaused(true);
}

void Driver::Foreground()
{
    Application::Current().SetPaused(false);
}

FrameStats Driver::DrawAndWait()
{
    const FrameStats stats = Draw();
    // Waiting is enough: reading the picture back would add a copy of the whole frame that no shown frame makes.
    _renderer->Finish();
    return stats;
}

FrameStats Driver::Shot(const std::string& file)
{
    const FrameStats stats = Draw();
    _renderer->SavePng(file); // NOLINT(bugprone-unchecked-optional-access): drawing made it
    return stats;
}

bool Driver::Sees(std::string_view text) const
{
    return std::ranges::any_of(GetSystem<UISystem>().VisibleLabels(),
                               [&](const Text* label) { return label->PlainText().find(text) != std::string::npos; });
}

bool Driver::CanClick(std::string_view name) const
{
    return FindClickTarget(name).point.has_value();
}

bool Driver::IsUncovered(const GameObject& element) const
{
    const auto point = ScreenPoint(element);
    return point && GetSystem<UISystem>().Covering(element, ToPixels(*point)) == nullptr;
}

std::vector<const GameObject*> Driver::Objects(std::string_view className) const
{
    std::vector<const GameObject*> found;
    for (const auto& scene : GetSystem<SceneManager>().Scenes())
        CollectObjects(scene->Root(), className, found);
    return found;
}

std::optional<Vector2> Driver::ScreenPoint(const GameObject& object) const
{
    if (object.GetComponentInParent<Canvas>() != nullptr)
    {
        const auto rect = GetSystem<UISystem>().ViewportRect(object);
        return rect ? std::optional(FlipY(rect->Center())) : std::nullopt;
    }
    // The camera is tested here because the other overload throws without one.
    return Camera::Main() != nullptr ? std::optional(ScreenPoint(object.GetTransform().Position())) : std::nullopt;
}

Vector2 Driver::ScreenPoint(Vector3 worldPoint) const
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr)
        throw DriverError("there is no camera");
    return FlipY(Vector2(camera->WorldToViewportPoint(worldPoint)));
}

RunState Driver::State() const
{
    Application& application = Application::Current();
    const auto& scenes = GetSystem<SceneManager>();
    RunState state{.frame = Time::Frame(),
                   .timeScale = Time::Scale(),
                   .fixedStep = Time::FixedStep(),
                   .liveObjects = scenes.LiveObjects(),
                   .liveTasks = application.Tasks().LiveTasks(),
                   .exceptions = application.ExceptionCount()};
    // The persistent scene comes first in the list, and subspan(1) needs it to be there.
    for (const auto& scene : scenes.Scenes().subspan(1))
        state.scenes.push_back(scene->Name());
    return state;
}

FrameStats Driver::Draw()
{
    // An offscreen window and the renderer are made at first need, the window first, so a run
    // without a shown window that never draws has neither.
    if (!_window)
        _window.emplace(GameTitle, _settings.size, Window::Kind::Offscreen);
    if (!_renderer)
    {
        _renderer.emplace();
        if (_settings.window)
            _renderer->SetDrawableSize([this] { return _window->CurrentSizeInPixels(); });
    }
    return _renderer->Draw();
}

void Driver::ShowFrame()
{
    if (!_window || !DiscardWindowEvents())
    {
        Application::Current().Quit(0);
        return;
    }
    Draw();
    _window->Present();
    using std::chrono::steady_clock;
    const auto frameLength = steady_clock::duration(std::chrono::seconds(1)) / FramesPerSecond;
    // A frame is due 1/60 s after the last one, or now if that is past, so a slow frame is not
    // made up for by a burst. After one due at 100 ms the next is due at 117 ms; if it is 150 ms
    // already, there is no sleep and the one after is due at 167 ms.
    _nextShownFrame = std::max(_nextShownFrame + frameLength, steady_clock::now());
    std::this_thread::sleep_until(_nextShownFrame);
}

void Driver::ThrowIfEnded() const
{
    if (!Application::Current().ExitCode())
        return;
    constexpr size_t TailLength = 600;
    // The smaller of the two lengths keeps the start from going below zero: a log of 1000
    // characters is cut from 400 on, one of 200 is kept whole.
    const std::string tail = _log.substr(_log.size() - std::min(_log.size(), TailLength));
    throw FatalError(_settings.logToConsole ? "The game has quit" : "The game has quit. Its log ends:\n" + tail);
}
