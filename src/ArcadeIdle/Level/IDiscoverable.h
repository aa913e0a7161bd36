#pragma once

#include "Engine/Engine.h"

class Token;

namespace Implementations::Arcade
{

/// A part of the world that can be discovered.
class IDiscoverable
{
public:
    virtual ~IDiscoverable() = default;

    /// May be null.
    virtual const Token* DiscoverToken() const = 0;
    virtual bool Discovered() const = 0;
    virtual void Discover() = 0;

    Event<IDiscoverable&> OnDiscovered;
};

} // namespace Implementations::Arcade
