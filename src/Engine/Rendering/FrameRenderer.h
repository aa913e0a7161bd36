#pragma once

#include <memory>
#include <string>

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

    /// Fills the default framebuffer, which is as large as `Screen::WindowSize`.
    FrameStats Draw();
    /// Saves what `Draw` just drew; call it before swapping buffers. Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

private:
    class Passes;
    std::unique_ptr<Passes> _passes;
};

} // namespace Engine
