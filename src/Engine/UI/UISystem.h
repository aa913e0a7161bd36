#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Control.h"

namespace Engine
{

class Button;
class DrawList;
class Text;

/// Lays out and draws the canvases, and hands the pointer to their controls. All of it runs on real time.
class UISystem : public Object
{
public:
    UISystem();

    /// The frontmost object that stops a touch at a screen point, or null.
    GameObject* Raycast(Vector2 screenPoint);

    /// The labels that can be seen: active, not empty, not faded out and not wholly clipped. Back to front.
    std::vector<Text*> VisibleLabels();
    /// Every object under a canvas that can be seen in the same sense. Back to front.
    std::vector<GameObject*> VisibleObjects();
    /// The part of an object's rectangle that shows, in viewport fractions; nothing when none does.
    std::optional<Rect> ViewportRect(const GameObject& object);
    /// What would take a touch at a screen point away from `object`; null when nothing would.
    GameObject* Covering(const GameObject& object, Vector2 screenPoint);

    void Layout();

    /// Before the button's own `onClick`. For the click sound.
    Event<Button&> OnButtonClicked;

private:
    friend Canvas;

    struct Hit
    {
        GameObject* object = nullptr;
        Control* backdrop = nullptr;
        bool interactable = true;
    };

    std::span<Canvas* const> SortedCanvases();
    template <class Visitor>
    void ForEachVisible(const Visitor& visit);
    void DrawOverlay(DrawList& list);
    void DrawWorld(const Camera& camera, DrawList& list);

    Hit HitTest(Vector2 canvasPoint);
    void HandlePointer();
    void Press(Vector2 point);
    void Drag(Vector2 point);
    void Release(Vector2 point);
    void HandTo(Control* control, Vector2 point);

    ActiveList<Canvas> _canvases;
    std::vector<Canvas*> _sorted;
    Ref<Control> _pressed;
    Ref<Control> _scroller; ///< Waits to take the touch over.
    Vector2 _pressPosition;
};

} // namespace Engine
