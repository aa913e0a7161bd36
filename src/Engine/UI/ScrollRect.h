#pragma once

#include "Engine/UI/Control.h"
#include "Engine/UI/RectTransform.h"

namespace Engine
{

/// Lets the finger drag and fling its content, a child of the viewport, up and down. Content that is out of bounds
/// springs back.
class ScrollRect : public Control
{
public:
    static void Describe(Type<ScrollRect>& type);

    RectTransform& Content() const { return *_content; }
    /// The content's parent, which has the `RectMask`.
    Transform& Viewport() const { return *_content->GetTransform().Parent(); }
    void StopMovement() { _velocity = 0; }

    bool Scrolls() const override { return true; }
    bool IsCoasting() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp() override { _dragging = false; }

private:
    void LateUpdate() override;
    void OnDisable() override { StopMovement(); }

    float Along(Vector2 canvasPoint) const;
    float Offset() const;
    void SetOffset(float offset) const;
    float StartOffset() const;
    float ClampOffset(float offset) const;

    Ref<RectTransform> _content;
    float _deceleration = 0.135f; ///< The share of its speed that a fling has left after a second.
    float _velocity = 0;
    float _lastFinger = 0;
    float _grab = 0; ///< The content's offset from the finger.
    bool _dragging = false;
};

} // namespace Engine
