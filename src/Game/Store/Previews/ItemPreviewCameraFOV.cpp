/*
 * Sets the preview camera's orthographic size once, at Awake, from the screen's width plus height
 * relative to the same sum for the reference screen.
 */
#include "Game/Store/Previews/ItemPreviewCameraFOV.h"

#include "Engine/Core/Application.h"
#include "Engine/Rendering/Screen.h"

namespace Implementations::Cameras
{

void ItemPreviewCameraFOV::Describe(Type<ItemPreviewCameraFOV>& type)
{
    type.Field("_camera", &ItemPreviewCameraFOV::_camera, Required)
        .Field("_referenceScreenSize", &ItemPreviewCameraFOV::_referenceScreenSize, Required)
        .Field("_referenceScale", &ItemPreviewCameraFOV::_referenceScale, Required)
        .Field("_ignoreResolution", &ItemPreviewCameraFOV::_ignoreResolution);
}

void ItemPreviewCameraFOV::Awake()
{
    Vector2 screen = GetSystem<Screen>().Size();
    // Brings the width to the reference and keeps the shape: for a reference of 1000 x 2000, a 500
    // x 1200 screen becomes 1000 x 2400, so the scale is multiplied by 3400 / 3000.
    if (_ignoreResolution)
        screen *= _referenceScreenSize.x / screen.x;
    _camera->SetOrthographicSize(_referenceScale * (screen.x + screen.y) /
                                 (_referenceScreenSize.x + _referenceScreenSize.y));
}

} // namespace Implementations::Cameras
