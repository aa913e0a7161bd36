/*
 * Hands the injected camera to the canvas.
 */
#pragma once

#include "Engine/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"

/// Gives a canvas the scene's camera.
class CanvasBinder : public Component
{
public:
    static void Describe(Type<CanvasBinder>& type) { type.Field("_canvas", &CanvasBinder::_canvas, Required); }

    // Dereferences _canvas untested, so the field must be filled before Construct runs.
    void Construct(Camera& camera) { _canvas->SetWorldCamera(&camera); }

private:
    Ref<Canvas> _canvas;
};
