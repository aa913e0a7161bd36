#pragma once

#include "Engine/Engine.h"

namespace Implementations::Arcade
{

/// Something that dies and can be put back.
class IRespawnable
{
public:
    virtual ~IRespawnable() = default;

    virtual GameObject& Body() const = 0;
    /// Puts it back alive.
    virtual void ResetState() = 0;

    Event<IRespawnable&> OnSpawned;
    /// Tells its checkpoint or spawner that it is gone.
    Event<IRespawnable&> OnDestroyed;
};

} // namespace Implementations::Arcade
