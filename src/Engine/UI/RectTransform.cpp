/*
 * Sizes and places rectangles within their parents and runs the layout steps over a tree. Sizes
 * are worked out on demand: a stretched rectangle asks for its parent's, which may lead on up to a
 * screen canvas. ForceLayout measures children before their parents, so that a fitted parent sees
 * their new sizes, and arranges parents before children, so that these are placed in a settled
 * rectangle. The position itself lives in the Transform, and the placement remembers what was last
 * written there.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Content/Type.h"
#include "Engine/UI/Alignment.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Private/Elements.h"

namespace Engine
{

namespace
{

void RunLayoutStep(const GameObject& object, void (UIElement::*step)())
{
    for (const auto& component : object.Components())
    {
        if (auto* element = ElementAs<UIElement>(*component); element != nullptr && element->IsEnabled())
            (element->*step)();
    }
}

void MeasureTree(const GameObject& object)
{
    for (const auto& child : object.Children())
    {
        if (child->IsActiveSelf())
            MeasureTree(*child);
    }
    RunLayoutStep(object, &UIElement::Measure);
}

void ArrangeTree(const GameObject& object)
{
    RunLayoutStep(object, &UIElement::Arrange);
    for (const auto& child : object.Children())
    {
        if (child->IsActiveSelf())
            ArrangeTree(*child);
    }
}

} // namespace

void Anchors::Read(const ContentNode& node, Reader& reader)
{
    static const std::pair<std::string_view, Anchors> stretches[] = {
        {"Stretch", {{0, 0}, {1, 1}}},        {"StretchTop", {{0, 1}, {1, 1}}},   {"StretchBottom", {{0, 0}, {1, 0}}},
        {"StretchLeft", {{0, 0}, {0, 1}}},    {"StretchRight", {{1, 0}, {1, 1}}}, {"StretchX", {{0, 0.5f}, {1, 0.5f}}},
        {"StretchY", {{0.5f, 0}, {0.5f, 1}}},
    };

    if (node.IsList())
    {
        Vector4 fractions;
        ReadValue(fractions, node, reader);
        *this = {{fractions.x, fractions.y}, {fractions.z, fractions.w}};
        return;
    }
    // Text is tried as a stretch preset first; any other name is read as an alignment, which gives
    // both anchors the same point.
    for (const auto& [name, anchors] : stretches)
    {
        if (node.AsText() == name)
        {
            *this = anchors;
            return;
        }
    }
    Alignment place{};
    ReadValue(place, node, reader);
    min = max = FractionOf(place);
}

void RectTransform::Placement::Read(const ContentNode& node, Reader& reader)
{
    ReadValue(anchored, node, reader);
}

void RectTransform::Describe(Type<RectTransform>& type)
{
    type.Field("anchor", &RectTransform::_anchors)
        .Field("pivot", &RectTransform::_pivot)
        .Field("position", &RectTransform::_placement)
        .Field("size", &RectTransform::_sizeDelta);
}

Vector2 RectTransform::Size() const
{
    if (_anchors.min == _anchors.max)
        return _sizeDelta;
    return ParentRect().Size() * (_anchors.max - _anchors.min) + _sizeDelta;
}

void RectTransform::SetSize(Vector2 size)
{
    // Stores only what the anchors do not supply: a width of 250, stretched over half of a parent
    // 400 wide, leaves 250 - 200 = 50.
    _sizeDelta = size - ParentRect().Size() * (_anchors.max - _anchors.min);
}

void RectTransform::SetWidth(float width)
{
    SetSize({width, Height()});
}

void RectTransform::SetHeight(float height)
{
    SetSize({Width(), height});
}

Vector2 RectTransform::AnchoredPosition() const
{
    const Vector2 local(GetTransform().LocalPosition());
    // If the transform still holds what was written here, the stored offset stands even though the
    // parent may have changed size. If it was moved by other means, the offset is worked out from
    // where it is now.
    return local == _placement.written ? _placement.anchored : local - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    Transform& transform = GetTransform();
    const Vector3 wanted(AnchorPoint() + position, transform.LocalPosition().z);
    // Rounding alone must not move the object, and with it all below it, in every frame.
    if (SqrLength(wanted - transform.LocalPosition()) > 1e-6f)
        transform.SetLocalPosition(wanted);
    // The position is read back because the move may have been skipped and AnchoredPosition
    // compares exactly.
    _placement = {position, Vector2(transform.LocalPosition())};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    const Vector2 point(GetTransform().InverseTransformPoint({Canvas::ScreenToCanvas(screenPoint), 0}));
    const Rect rect = LocalRect();
    // The right and top edges are left out, so a point on the border between two neighbours does
    // not count for the one to the left or below.
    return rect.Contains(point) && point.x < rect.max.x && point.y < rect.max.y;
}

void RectTransform::Arrange()
{
    // Keeps the offset but works out the anchor point anew, so the object follows a parent that
    // has changed size.
    SetAnchoredPosition(AnchoredPosition());
}

Rect RectTransform::ParentRect() const
{
    const GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? LocalRectOf(*parent) : Rect{};
}

Vector2 RectTransform::AnchorPoint() const
{
    return ParentRect().At(_anchors.min + (_anchors.max - _anchors.min) * Pivot());
}

RectTransform* RectTransformOf(const GameObject& object)
{
    return FindExactly<RectTransform>(object);
}

Rect LocalRectOf(const GameObject& object)
{
    // A screen canvas ends the walk upwards, even if its object has a rectangle as well.
    if (const Canvas* canvas = FindExactly<Canvas>(object); canvas != nullptr && canvas->Space() == CanvasSpace::Screen)
        return Canvas::ScreenArea();
    if (const RectTransform* rect = RectTransformOf(object))
    {
        const Vector2 size = rect->Size();
        // The origin is the pivot: a width of 200 with a pivot of 0.25 runs from -50 to 150.
        return {-size * rect->Pivot(), size * (1.0f - rect->Pivot())};
    }
    // An object with neither a screen canvas nor a rectangle passes on that of its parent.
    return object.Parent() != nullptr ? LocalRectOf(*object.Parent()) : Rect{};
}

Rect WorldBounds(const Transform& transform, const Rect& local)
{
    const Vector2 center(transform.TransformPoint({local.Center(), 0}));
    const Vector2 half = local.Size() * Vector2(transform.WorldScale()) * 0.5f;
    // Adds up the reach of both turned axes: a square with half sides of 10, turned by 45 degrees,
    // reaches about 7.07 + 7.07 = 14.1 each way.
    const Vector2 reach = glm::abs(Vector2(transform.Right()) * half.x) + glm::abs(Vector2(transform.Up()) * half.y);
    return {center - reach, center + reach};
}

void ForceLayout(const GameObject& object)
{
    MeasureTree(object);
    ArrangeTree(object);
}

} // namespace Engine
