#pragma once

#include <glm/vec2.hpp>

#include <string>

struct SDL_Window;

namespace Engine
{

/// A window with a current OpenGL ES 3 context. It must outlive the application, whose systems hold things of that
/// context. Making one throws `FatalError`, with one line for the player, when there is no display or no ES 3.
class Window
{
public:
    enum class Kind
    {
        OnScreen,
        Offscreen ///< Needs no display; for screenshots.
    };

    /// An empty size asks for the tallest 9:16 window that suits the display.
    Window(const std::string& title, glm::ivec2 size, Kind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 SizeInPixels() const;
    /// The same, after reading the window system's news, which may tell of a resize since events were last read.
    glm::ivec2 CurrentSizeInPixels() const;
    /// The unit of mouse positions; smaller than the size in pixels on a high-DPI display.
    glm::ivec2 SizeInPoints() const;
    void Present() const;

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Engine
