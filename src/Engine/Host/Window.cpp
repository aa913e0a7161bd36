/*
 * Creates an SDL window with its OpenGL ES context and takes both down again. The constructor
 * starts video, picks a size and requests the context's properties before it makes the window,
 * because SDL reads hints and attributes at those moments. A failure on the way shuts video down
 * and throws with SDL's own error text.
 */
#include "Engine/Host/Window.h"

#include "Engine/Core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace Engine
{

namespace
{

constexpr glm::ivec2 SmallestWindow(180, 320);
constexpr int TallestDefaultWindow = 1280;

[[noreturn]] void FailVideo(std::string_view problem)
{
    // The error text is read first, since shutting video down may change it. The shutdown belongs
    // here because no destructor runs when the constructor throws.
    const std::string message = fmt::format("{} ({})", problem, SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw FatalError(message);
}

void StartVideo(Window::Kind kind)
{
    const bool offscreen = kind == Window::Kind::Offscreen;
    // This priority wins over a driver named in the environment, and the default below cannot
    // replace it.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#if defined(__linux__) && !defined(__ANDROID__)
    // Wayland cannot work without this folder, and trying it prints an error of its own.
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
#endif
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // Neither kind of input is translated into the other, or one tap would arrive both as a finger
    // and as a mouse press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        FailVideo("There is no display to open a window on");

    // Without a display SDL falls back on a driver that shows nothing, where the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also sees the environment, so a driver that was asked for by name is accepted.
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr)
    {
        SDL_SetError("neither X11 nor Wayland answers");
        FailVideo("There is no display to open a window on");
    }
}

// A usable height of 1000 gives a window of 506 by 900. A height of 2160 would give 1944, which is
// cut to 1280, with a width of 720.
glm::ivec2 DefaultWindowSize()
{
    SDL_Rect display{.h = TallestDefaultWindow};
    SDL_GetDisplayUsableBounds(0, &display);
    const int height = std::clamp(display.h * 9 / 10, SmallestWindow.y, TallestDefaultWindow);
    return {height * 9 / 16, height};
}

} // namespace

Window::Window(const std::string& title, glm::ivec2 size, Kind kind)
{
    StartVideo(kind);
    if (size.x <= 0 || size.y <= 0)
        size = DefaultWindowSize();

    // The renderer has depth and multisampled buffers of its own.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Without a window the context stays null as well, so one check catches both failures.
    _context = _window != nullptr ? SDL_GL_CreateContext(_window) : nullptr;
    if (_context == nullptr)
        FailVideo("The graphics driver does not offer OpenGL ES 3.0");
    // The minimum never exceeds the requested size, so a deliberately smaller window is not forced
    // to grow.
    if (kind == Kind::OnScreen)
        SDL_SetWindowMinimumSize(_window, std::min(size.x, SmallestWindow.x), std::min(size.y, SmallestWindow.y));
}

Window::~Window()
{
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::SizeInPixels() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::CurrentSizeInPixels() const
{
    SDL_PumpEvents();
    return SizeInPixels();
}

glm::ivec2 Window::SizeInPoints() const
{
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

void Window::Present() const
{
    SDL_GL_SwapWindow(_window);
}

} // namespace Engine
