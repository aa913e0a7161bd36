/*
 * Folds the settings of one component into the context that a canvas walk carries down to its
 * children, by multiplying alpha, combining flags and intersecting clips.
 */
#include "Engine/UI/UIElement.h"

#include "Engine/Content/Type.h"
#include "Engine/UI/RectTransform.h"

namespace Engine
{

Rect UIElement::LocalRect() const
{
    return LocalRectOf(GetGameObject());
}

void CanvasGroup::Describe(Type<CanvasGroup>& type)
{
    type.Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Action("SetInteractable", &CanvasGroup::SetInteractable);
}

void CanvasGroup::Influence(UIContext& context) const
{
    context.tint.a *= _alpha;
    context.interactable = context.interactable && _interactable;
}

void RectMask::Influence(UIContext& context) const
{
    const Rect bounds = WorldBounds(GetTransform(), context.rect);
    // No clip yet means no limit; a nested mask can then only narrow it.
    context.clip = context.clip ? context.clip->Intersection(bounds) : bounds;
}

} // namespace Engine
