#pragma once

#include "Engine/UI/RectTransform.h"

namespace Engine
{

class Camera;

enum class CanvasSpace
{
    Screen,
    World
};

/// The root of a piece of UI.
///
/// A screen canvas covers the game area. All of them share one space, which is the world space of their objects:
/// reference pixels from the middle of the screen, y up, 1080 wide and 1920 to 2520 high.
/// A world canvas is a `RectTransform` in the scene, scaled by its transform. It is drawn over the scene and under
/// the screen canvases, and takes no touches.
class Canvas final : public UIElement
{
public:
    static constexpr float ReferenceWidth = 1080;

    static void Describe(Type<Canvas>& type);

    CanvasSpace Space() const { return _space; }
    /// Higher is in front; among equals, the one enabled later.
    int SortOrder() const { return _sortOrder; }

    /// The camera that a world canvas is seen through: the main one unless another is set.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    /// The game area in the space of the screen canvases.
    static Rect ScreenArea();
    /// Viewport points run from (0, 0), bottom left, to (1, 1); screen points are those of the pointer.
    static Vector2 ViewportToCanvas(Vector2 viewportPoint) { return ScreenArea().At(viewportPoint); }
    static Vector2 CanvasToViewport(Vector2 canvasPoint);
    static Vector2 ScreenToCanvas(Vector2 screenPoint);

    /// Lays out every canvas now.
    static void ForceUpdateCanvases();

private:
    friend class UISystem;

    void OnEnable() override;
    void OnDisable() override;

    CanvasSpace _space = CanvasSpace::Screen;
    int _sortOrder = 0;
    bool _fixedLayout = false; // nothing in it moves or changes size, so it is laid out only when enabled
    bool _isLaidOut = false;
    Ref<Camera> _worldCamera;
    ActiveList<Canvas>::Entry _entry;
};

} // namespace Engine
