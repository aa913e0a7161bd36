/*
 * Drives the application from SDL events and the steady clock. Each turn of the loop in Run
 * handles one event or, once the queue is empty, runs one frame. Events become pause changes,
 * typed text or pointer input in screen coordinates. A frame updates the game, applies the
 * settings it left behind, draws, presents and waits for its time. While the application is
 * paused, the loop sleeps until the next event.
 */
#include "Engine/Host/Host.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/Links.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Rendering/Screen.h"

#include <SDL.h>

#include <thread>

namespace Engine
{

namespace
{

constexpr Pointer::FingerId MouseFinger = -1;

void OpenInBrowser(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

// SDL sends no text event for these keys, so they are passed on as characters from here.
void TypeKey(SDL_Keycode key)
{
    if (key == SDLK_BACKSPACE)
        GetSystem<Keyboard>().Type({&Keyboard::Backspace, 1});
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        GetSystem<Keyboard>().Type({&Keyboard::Enter, 1});
}

} // namespace

Host::Host(const Window& window) : _window(window)
{
    FitScreen();
    // The size is read whenever the renderer asks, so a resize after FitScreen is noticed too.
    _renderer.SetDrawableSize([this] { return _window.CurrentSizeInPixels(); });
    GetSystem<AudioSystem>().OpenDevice();
    GetSystem<Links>().OnOpen.Subscribe(this, &OpenInBrowser);
}

int Host::Run()
{
    Application& application = Application::Current();
    Clock::time_point lastFrame = _nextFrame = Clock::now();
    while (!application.ExitCode())
    {
        SDL_Event event;
        if (application.IsPaused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))
        {
            // Checked before the event is handled, so the event that ends a pause still resets the
            // time. The first frame after a minute's pause is then a few milliseconds long, not a
            // minute.
            if (application.IsPaused())
                lastFrame = Clock::now();
            Handle(event);
            continue;
        }

        const Clock::time_point now = Clock::now();
        FitScreen();
        // The exchange makes the start of this frame the base of the next, so no time between
        // frames is lost.
        application.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        ApplyWishes();
        Guarded(nullptr, [this] { _renderer.Draw(); });
        _window.Present();
        WaitForNextFrame();
    }
    return application.ExitCode().value_or(0);
}

void Host::Handle(const SDL_Event& event)
{
    Application& application = Application::Current();
    switch (event.type)
    {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        // The game saves when it is paused.
        application.SetPaused(true);
        application.Quit(0);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        application.SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event);
        break;
    case SDL_TEXTINPUT:
        GetSystem<Keyboard>().Type(event.text.text);
        break;
    case SDL_KEYDOWN:
        TypeKey(event.key.keysym.sym);
        break;
    default:
        HandlePointerEvent(event);
    }
}

// Minimizing pauses the game and coming back resumes it. Losing the focus only cancels the
// pointer, and the game runs on.
void Host::HandleWindowEvent(int change)
{
    if (change == SDL_WINDOWEVENT_MINIMIZED)
        Application::Current().SetPaused(true);
    else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED)
        Application::Current().SetPaused(false);
    else if (change == SDL_WINDOWEVENT_FOCUS_LOST)
        GetSystem<Pointer>().Cancel();
}

void Host::HandlePointerEvent(const SDL_Event& event) const
{
    // SDL captures the mouse while a button is down, so a release outside the window arrives too.
    auto& pointer = GetSystem<Pointer>();
    // Mouse positions are in points, so dividing by the size in points gives the same fractions
    // that SDL reports for fingers. In a window 360 points wide, x = 90 becomes 0.25. A captured
    // mouse outside the window gives values below 0 or above 1.
    const auto mouseAt = [this](int x, int y) { return ToScreen(Vector2(x, y) / Vector2(_window.SizeInPoints())); };
    // This refers into the event union, so it may be read only in the finger cases.
    const SDL_TouchFingerEvent& touch = event.tfinger;
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            pointer.Press(mouseAt(event.button.x, event.button.y), MouseFinger);
        break;
    case SDL_MOUSEMOTION:
        pointer.Move(mouseAt(event.motion.x, event.motion.y), MouseFinger);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            pointer.Release(MouseFinger);
        break;
    case SDL_FINGERDOWN:
        // A laptop's touch pad reports fingers too, but it is the mouse.
        if (SDL_GetTouchDeviceType(touch.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            pointer.Press(ToScreen({touch.x, touch.y}), touch.fingerId);
        break;
    case SDL_FINGERMOTION:
        pointer.Move(ToScreen({touch.x, touch.y}), touch.fingerId);
        break;
    case SDL_FINGERUP:
        pointer.Release(touch.fingerId);
        break;
    default:
        break;
    }
}

Vector2 Host::ToScreen(Vector2 windowFraction) const
{
    // Scaled to pixels because FitScreen gives the screen its window size in pixels: 0.25 of 720
    // is 180.
    return GetSystem<Screen>().FromWindow(windowFraction * Vector2(_window.SizeInPixels()));
}

void Host::FitScreen() const
{
    const glm::ivec2 size = _window.SizeInPixels();
    GetSystem<Screen>().SetWindowSize(size.x, size.y);
}

void Host::ApplyWishes()
{
    const DisplaySettings& display = Application::Current().Display();
    // The stored interval starts out empty, which differs from every number, so the first frame
    // applies the setting and later ones only a change.
    if (std::exchange(_swapInterval, display.vSyncCount) != display.vSyncCount)
        SDL_GL_SetSwapInterval(display.vSyncCount);
    // The two are equal just when they conflict: sleep is unwanted but the screen saver is on, or
    // the reverse.
    if (display.neverSleep == (SDL_IsScreenSaverEnabled() == SDL_TRUE))
        (display.neverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();

    const bool wantsText = GetSystem<Keyboard>().IsOpen();
    if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE))
        (wantsText ? SDL_StartTextInput : SDL_StopTextInput)();
}

// At 50 frames a second the deadlines are 20 ms apart. A frame done 12 ms after the last deadline
// sleeps for 8 ms; one done after 27 ms does not sleep, and the next deadline counts from there.
void Host::WaitForNextFrame()
{
    const int frameRate = Application::Current().Display().targetFrameRate;
    // With a swap interval in force, presenting already paces the loop; a rate of 0 or less means
    // no limit.
    if (frameRate <= 0 || SDL_GL_GetSwapInterval() != 0)
        return;
    // Counting from the last deadline keeps the rate exact; after a slow frame there is no catching up.
    _nextFrame = std::max(_nextFrame + Clock::duration(std::chrono::seconds(1)) / frameRate, Clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

bool DiscardWindowEvents()
{
    bool open = true;
    // The queue is emptied even after a quit event, which the result remembers.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        open = open && event.type != SDL_QUIT;
    return open;
}

} // namespace Engine
