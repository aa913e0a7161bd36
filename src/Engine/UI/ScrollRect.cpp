/*
 * Scrolls content vertically, lets it coast after a fling and springs it back into bounds. While
 * the finger is down, OnDrag sets the offset and keeps a smoothed velocity; after the lift,
 * LateUpdate moves the content on by that velocity. Offsets are the content's local y, and the
 * bounds are worked out anew from the present sizes at each use.
 */
#include "Engine/UI/ScrollRect.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"

namespace Engine
{

namespace
{

// Speeds are reference pixels a second; rates are how fast something dies away, per second.
constexpr float CoastingSpeed = 250;
constexpr float RestingSpeed = 5;
constexpr float SpringRate = 12;
constexpr float OverrunBrakeRate = 30;
constexpr float FingerSmoothingRate = 20;
constexpr float OverdragShare = 0.35f;

float LeftAfterFrame(float rate)
{
    return std::exp(-rate * Time::UnscaledDelta());
}

} // namespace

void ScrollRect::Describe(Type<ScrollRect>& type)
{
    type.Field("content", &ScrollRect::_content, Required).Field("deceleration", &ScrollRect::_deceleration);
}

bool ScrollRect::IsCoasting() const
{
    return !_dragging && std::abs(_velocity) > CoastingSpeed;
}

void ScrollRect::OnPointerDown(const PointerEvent& event)
{
    _dragging = true;
    _velocity = 0;
    _lastFinger = Along(event.position);
    const float inBounds = ClampOffset(Offset());
    // Undoes the damping in OnDrag, so that content caught out of bounds does not jump: an overrun
    // of 35 is taken as a pull of 35 / 0.35 = 100.
    _grab = inBounds + (Offset() - inBounds) / OverdragShare - _lastFinger;
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    const float finger = Along(event.position);
    const float wanted = finger + _grab;
    SetOffset(Lerp(ClampOffset(wanted), wanted, OverdragShare));

    const float moved = finger - std::exchange(_lastFinger, finger);
    // The old velocity keeps exp(-20 / 60), about 0.72, in a frame of a sixtieth of a second, so
    // the smoothing does not depend on the frame rate.
    if (Time::UnscaledDelta() > 0)
        _velocity = Lerp(moved / Time::UnscaledDelta(), _velocity, LeftAfterFrame(FingerSmoothingRate));
}

void ScrollRect::LateUpdate()
{
    if (_dragging)
        return;

    const float offset = Offset() + _velocity * Time::UnscaledDelta();
    const float inBounds = ClampOffset(offset);
    const float overrun = offset - inBounds;
    // In bounds, a deceleration of 0.135 leaves about 0.37 of the speed after half a second.
    _velocity *= overrun != 0 ? LeftAfterFrame(OverrunBrakeRate) : std::pow(_deceleration, Time::UnscaledDelta());
    if (std::abs(_velocity) < RestingSpeed)
        StopMovement();
    // The last half pixel is closed at once, as the decay would only creep towards the bound.
    SetOffset(std::abs(overrun) > 0.5f ? inBounds + overrun * LeftAfterFrame(SpringRate) : inBounds);
}

float ScrollRect::Along(Vector2 canvasPoint) const
{
    return Viewport().InverseTransformPoint({canvasPoint, 0}).y;
}

float ScrollRect::Offset() const
{
    _content->Arrange();
    return _content->GetTransform().LocalPosition().y;
}

/// Also keeps the content on its anchors sideways.
void ScrollRect::SetOffset(float offset) const
{
    _content->SetAnchoredPosition({0, _content->AnchoredPosition().y + (offset - Offset())});
}

float ScrollRect::StartOffset() const
{
    const Vector2 topLeft(0, 1);
    return (LocalRectOf(Viewport().GetGameObject()).At(topLeft) - _content->LocalRect().At(topLeft)).y;
}

float ScrollRect::ClampOffset(float offset) const
{
    const float start = StartOffset();
    // Content shorter than the viewport gets no travel and rests at the start, where the top edges
    // meet.
    const float travel = std::max((_content->Size() - LocalRectOf(Viewport().GetGameObject()).Size()).y, 0.0f);
    return std::clamp(offset, start, start + travel);
}

} // namespace Engine
