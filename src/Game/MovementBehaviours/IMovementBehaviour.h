#pragma once

#include "Engine/Engine.h"

/// Moves a unit, whatever it is made of. `speed` is the length of this one step.
class IMovementBehaviour
{
public:
    virtual ~IMovementBehaviour() = default;

    /// Never overshoots.
    virtual void MoveToPoint(Vector3 point, float speed) = 0;
    virtual void MoveInDirection(Vector3 direction, float speed) = 0;
};
