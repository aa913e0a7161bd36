#pragma once

#include "Engine/Engine.h"
#include "Engine/Rendering/Camera.h"

namespace Implementations::Cameras
{

/// Fits the preview camera to the screen.
class ItemPreviewCameraFOV : public Component
{
public:
    static void Describe(Type<ItemPreviewCameraFOV>& type);

private:
    void Awake() override;

    Ref<Camera> _camera;
    Vector2 _referenceScreenSize;
    float _referenceScale = 0;
    /// Only the screen's shape counts. For a picture on a canvas, which is scaled to the screen already.
    bool _ignoreResolution = false;
};

} // namespace Implementations::Cameras
