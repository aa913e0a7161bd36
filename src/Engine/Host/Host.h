#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Host/Window.h"
#include "Engine/Rendering/FrameRenderer.h"

#include <chrono>
#include <optional>

union SDL_Event;

namespace Engine
{

/// Runs the current application in a window, for a player: real time, touch and mouse, sound.
class Host : public Object
{
public:
    /// Make it before the first scene is loaded, which may ask for the screen's size or play a sound.
    explicit Host(const Window& window);

    /// Runs frames until the window is closed or the application quits, and gives the exit code.
    int Run();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int change);
    void HandlePointerEvent(const SDL_Event& event) const;
    Vector2 ToScreen(Vector2 windowFraction) const;
    void FitScreen() const;
    void ApplyWishes();
    void WaitForNextFrame();

    const Window& _window;
    FrameRenderer _renderer;
    std::optional<int> _swapInterval;
    Clock::time_point _nextFrame;
};

/// For a window that only shows a run: keeps it answering the desktop. False once it has been closed.
bool DiscardWindowEvents();

} // namespace Engine
