#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

struct FrameStats
{
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the application's frames. An OpenGL ES 3 context must be current from its construction to its destruction,
/// and the application must exist while it is constructed or draws. Depth and multisampling are its own: ask the
/// window for neither.
class FrameRenderer
{
public:
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    /// Fills the default framebuffer, which is as large as `Screen::WindowSize` unless it has grown since.
    FrameStats Draw();
    /// Reads the default framebuffer's size as it is now; without it, the screen's is taken.
    void SetDrawableSize(std::function<glm::ivec2()> read);
    /// Waits until the driver has drawn all that `Draw` asked of it.
    void Finish() const;
    /// What `Draw` just drew, as RGBA rows from the top; ask before swapping buffers.
    std::vector<uint8_t> ReadPixels() const;
    /// The same, as a file. Throws when it cannot be written.
    void SavePng(const std::string& path) const;

private:
    class Passes;
    std::unique_ptr<Passes> _passes;
    std::function<glm::ivec2()> _drawableSize;
};

} // namespace Engine
