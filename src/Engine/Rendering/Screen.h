#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Rendering/Rect.h"

namespace Engine
{

/// The system that knows the game's area: the whole window or, in one wider than 9:16, its middle between side bars.
/// Screen points are pixels from the bottom left of that area, y up.
class Screen : public Object
{
public:
    void SetWindowSize(int width, int height) { _window = {std::max(width, 1), std::max(height, 1)}; }
    glm::ivec2 WindowSize() const { return _window; }

    int Width() const { return std::clamp((_window.y * 9 + 8) / 16, 1, _window.x); }
    int Height() const { return _window.y; }
    Vector2 Size() const { return {Width(), Height()}; }
    float Aspect() const { return Size().x / Size().y; }
    int SideBarWidth() const { return (_window.x - Width()) / 2; }

    /// `pixel` counts from the window's top left.
    Vector2 FromWindow(Vector2 pixel) const
    {
        return {pixel.x - static_cast<float>(SideBarWidth()), Size().y - pixel.y};
    }

private:
    glm::ivec2 _window{540, 960};
};

} // namespace Engine
