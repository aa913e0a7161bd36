#pragma once

#include "Engine/Cameras/CameraExtension.h"

namespace Engine
{

/// What the screen makes of a camera state.
struct Viewport
{
    float aspect = 1; ///< Width over height.
    bool orthographic = true;
};

/// An upright rectangle centred on its object, which a virtual camera keeps its view within.
class CameraBounds final : public Component
{
public:
    static void Describe(Type<CameraBounds>& type);

    void SetSize(Vector2 size) { _size = size; }

    /// Slides the view inside. Along an axis on which the view is the larger, it is centred.
    void Confine(CameraState& state, Viewport viewport) const;

private:
    Vector2 _size{12, 22};
};

} // namespace Engine
