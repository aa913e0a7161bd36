#pragma once

#include "Engine/Engine.h"

namespace Implementations::Arcade
{

/// Anything that the pointer and the camera can lead the player to.
class IDestination
{
public:
    virtual ~IDestination() = default;

    virtual Transform& GetDestinationTarget() const = 0;
    /// What quests know it by. Several destinations may share a key.
    virtual const std::string& DestinationKey() const = 0;
};

} // namespace Implementations::Arcade
