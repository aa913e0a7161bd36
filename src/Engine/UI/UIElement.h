#pragma once

#include "Engine/Rendering/Rect.h"
#include "Engine/Scene/GameObject.h"

#include <optional>

namespace Engine
{

/// What an object and its ancestors decide for everything on it and below it.
struct UIContext
{
    Rect rect;                ///< In the object's own space.
    std::optional<Rect> clip; ///< In the space of the screen canvases.
    Color tint;
    /// A world point is drawn at `point * drawnScale + drawnOffset`; touches ignore that.
    float drawnScale = 1;
    Vector3 drawnOffset;
    bool interactable = true;
};

/// A component that its canvas lays out or draws. The canvas finds it by walking its objects, so a derived class is
/// free to override any step.
class UIElement : public Component
{
public:
    /// The object's rectangle in its own space. An object without a `RectTransform` has that of its parent.
    Rect LocalRect() const;

    /// Layout goes children first through `Measure`, then parents first through `Arrange`.
    virtual void Measure() {}
    virtual void Arrange() {}
    virtual void Influence(UIContext& /*context*/) const {}
};

/// Fades, or takes out of reach, everything on and below its object.
class CanvasGroup : public UIElement
{
public:
    static void Describe(Type<CanvasGroup>& type);

    void SetInteractable(bool interactable) { _interactable = interactable; }

    void Influence(UIContext& context) const override;

private:
    float _alpha = 1;
    bool _interactable = true;
};

/// Cuts off, for the eye and the finger, whatever below it leaves its rectangle. For screen canvases.
class RectMask : public UIElement
{
public:
    void Influence(UIContext& context) const override;
};

} // namespace Engine
