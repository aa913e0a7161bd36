/*
 * Enters a canvas into the UI system while it is enabled, and converts points between screen,
 * viewport and canvas space. The conversions rest on `ScreenArea`, which is worked out from the
 * current aspect ratio at each call, so results should not be kept across a resize.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/UISystem.h"

namespace Engine
{

void Canvas::Describe(Type<Canvas>& type)
{
    type.Field("space", &Canvas::_space)
        .Field("sortOrder", &Canvas::_sortOrder)
        .Field("fixedLayout", &Canvas::_fixedLayout);
}

Camera* Canvas::WorldCamera() const
{
    return _worldCamera ? _worldCamera.Get() : Camera::Main();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    _worldCamera = camera;
}

Rect Canvas::ScreenArea()
{
    // An aspect of 0.5 gives a height of 2160, so the area runs from (-540, -1080) to (540, 1080).
    const Vector2 half = Vector2(ReferenceWidth, ReferenceWidth / GetSystem<Screen>().Aspect()) * 0.5f;
    return {-half, half};
}

Vector2 Canvas::CanvasToViewport(Vector2 canvasPoint)
{
    // The canvas origin is mid-screen, hence the half: (540, 0) becomes (1, 0.5).
    return canvasPoint / ScreenArea().Size() + 0.5f;
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint)
{
    return ViewportToCanvas(screenPoint / GetSystem<Screen>().Size());
}

void Canvas::ForceUpdateCanvases()
{
    GetSystem<UISystem>().Layout();
}

void Canvas::OnEnable()
{
    _isLaidOut = false;
    GetSystem<UISystem>()._canvases.Add(*this, _entry);
}

void Canvas::OnDisable()
{
    _entry.Leave();
}

} // namespace Engine
