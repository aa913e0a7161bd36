#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawList.h"

namespace Engine
{

class BlobShadow;
class Lighting;
class Renderer;

/// The system that lists what there is to draw. Its events are raised only when a frame is drawn.
class Graphics : public Object
{
public:
    /// For what only has to be in place when it is seen.
    Event<> OnBeforeDraw;
    /// Once for each camera, after its models: particles and trails. Leave out what its `CullingMask` does not hold.
    Event<const Camera&, DrawList&> OnDrawWorld;
    /// The same, over all of that: canvases in the world.
    Event<const Camera&, DrawList&> OnDrawWorldUI;
    /// Last of all, in screen points.
    Event<DrawList&> OnDrawOverlay;

    ActiveList<Camera> cameras;
    ActiveList<Renderer> renderers;
    ActiveList<BlobShadow> shadows;
    ActiveList<Lighting> lightings;
};

} // namespace Engine
