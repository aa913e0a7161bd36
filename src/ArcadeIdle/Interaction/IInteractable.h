#pragma once

#include "Engine/Engine.h"

namespace Implementations::Arcade
{

/// Something that the player starts by walking up to it.
class IInteractable
{
public:
    virtual ~IInteractable() = default;

    /// Starts the interaction now.
    virtual void Interact() = 0;

    Event<IInteractable&> OnInteractionStarted;
    Event<IInteractable&> OnInteractionStopped;
};

} // namespace Implementations::Arcade
