#pragma once

#include "Engine/Scene/Transform.h"

namespace Engine
{

/// Keeps its object behind the play plane (z = 0), filling the main camera's view, and lets it slide a little as the
/// camera moves. Whatever the zoom, the view reaches from -10 to 10 of the object's own y.
class ParallaxLayer final : public Component
{
public:
    static void Describe(Type<ParallaxLayer>& type);

private:
    void Awake() override;
    void Follow();

    float _depth = 20;
    float _drift = 0.1f; ///< Its own units for each unit that the camera moves.
};

} // namespace Engine
