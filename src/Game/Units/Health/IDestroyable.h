#pragma once

#include "Engine/Engine.h"

/// Something that breaks.
class IDestroyable
{
public:
    virtual ~IDestroyable() = default;

    /// The pieces scatter from `hitPoint`; zero stands for the object's own centre.
    virtual void Destroy(Vector3 hitPoint) = 0;

    Event<> OnDestroyed;
};
