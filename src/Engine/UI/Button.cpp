/*
 * Turns touches into clicks and a pressed look. The pointer methods only record state, `Update`
 * eases `_dip` between 0 and 1 from it, and `Influence` applies the dip and the disabled tint to
 * the drawing context.
 */
#include "Engine/UI/Button.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/UI/UIPainter.h"
#include "Engine/UI/UISystem.h"

namespace Engine
{

void Button::Describe(Type<Button>& type)
{
    type.Field("onClick", &Button::onClick)
        .Field("interactable", &Button::_interactable)
        .Field("once", &Button::_once)
        .Field("pressedScale", &Button::_pressedScale)
        .Field("disabledTint", &Button::_disabledTint)
        .Action("SetInteractable", &Button::SetInteractable);
}

void Button::Influence(UIContext& context) const
{
    if (!_interactable)
        context.tint = Tinted(context.tint, _disabledTint);
    if (_dip == 0)
        return;

    constexpr Color PressedTint{0.88f, 0.88f, 0.9f, 1};
    const float scale = Lerp(1, _pressedScale, _dip);
    const Vector3 center = GetTransform().TransformPoint({context.rect.Center(), 0});
    // Keeps the centre still: at scale 0.93 a centre at x = 100 is drawn at 93 and moved by 7. It
    // needs the outer scale, so it comes before the next line.
    context.drawnOffset += center * (1 - scale) * context.drawnScale;
    context.drawnScale *= scale;
    if (_pressedScale != 1)
        context.tint = Tinted(context.tint, Lerp(Color{}, PressedTint, _dip));
}

void Button::OnPointerDown(const PointerEvent& /*event*/)
{
    _pressed = _interactable;
}

void Button::OnPointerUp()
{
    _pressed = false;
}

void Button::OnPointerClick()
{
    if (!_interactable)
        return;
    // Set before the listeners run, so one that makes the button interactable again has the last
    // word.
    _interactable = !_once;
    GetSystem<UISystem>().OnButtonClicked.Invoke(*this);
    onClick.Invoke();
}

void Button::Update()
{
    constexpr float PressSeconds = 0.04f;
    constexpr float ReleaseSeconds = 0.1f;
    // A frame of 0.02 seconds adds 0.5 while pressed and takes off 0.2 after. Unscaled time keeps
    // this going while the game is paused.
    _dip = Clamp01(_dip + Time::UnscaledDelta() / (_pressed ? PressSeconds : -ReleaseSeconds));
}

void Button::OnDisable()
{
    _pressed = false;
    _dip = 0;
}

} // namespace Engine
