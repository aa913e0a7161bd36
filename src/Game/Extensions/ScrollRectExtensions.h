#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollRect.h"

namespace ScrollRectExtensions
{

/// The local position to give the content; `child` is one of its children.
inline Vector2 GetSnapToPositionToBringChildIntoView(const ScrollRect& scrollView, const RectTransform& child)
{
    Canvas::ForceUpdateCanvases();
    return -Vector2(scrollView.Viewport().LocalPosition() + child.GetTransform().LocalPosition());
}

} // namespace ScrollRectExtensions
