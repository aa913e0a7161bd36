#pragma once

#include "Engine/UI/UIElement.h"

#include <optional>

namespace Engine
{

class ContentNode;
class Reader;

/// The part of its parent's rectangle that a rectangle holds on to, as fractions.
/// Authored as a preset (`TopLeft`, `Stretch`, `StretchTop`...) or as `[minX, minY, maxX, maxY]`.
struct Anchors
{
    Vector2 min{0.5f, 0.5f};
    Vector2 max{0.5f, 0.5f};

    void Read(const ContentNode& node, Reader& reader);
};

/// A rectangle placed by anchors in that of its parent. Its pivot is the object's position, which may be set
/// through either this or the `Transform`.
class RectTransform final : public UIElement
{
public:
    static void Describe(Type<RectTransform>& type);

    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These keep the anchors and the pivot.
    void SetSize(Vector2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    /// The pivot's offset from the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// Unless one is authored it lies where the anchors do, so a `TopLeft` rectangle hangs by its top left corner.
    Vector2 Pivot() const { return _pivot.value_or((_anchors.min + _anchors.max) * 0.5f); }

    bool ContainsScreenPoint(Vector2 screenPoint) const;

    void Arrange() override;

private:
    /// One field, so that a copy of a live object knows as well whether its transform was moved.
    struct Placement
    {
        Vector2 anchored;
        Vector2 written; ///< What the transform's position was last set to from here.

        void Read(const ContentNode& node, Reader& reader);
    };

    void Awake() override { Arrange(); }
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;

    Anchors _anchors;
    std::optional<Vector2> _pivot;
    Vector2 _sizeDelta;
    Placement _placement;
};

/// Null when it has none.
RectTransform* RectTransformOf(const GameObject& object);

/// See `UIElement::LocalRect`.
Rect LocalRectOf(const GameObject& object);

/// The upright rectangle round a local one, in the world's xy plane.
Rect WorldBounds(const Transform& transform, const Rect& local);

/// Lays out an object and all that is active below it now, instead of late in the frame.
void ForceLayout(const GameObject& object);

} // namespace Engine
