/*
 * Follows another discoverable. Its token and discovered state are read straight from that one,
 * and the other's event runs Discover here, which performs this part's own reactions and then
 * raises its own event, so dependents can be chained.
 */
#pragma once

#include "ArcadeIdle/Level/IDiscoverable.h"
#include "ArcadeIdle/WorldDiscovering/WorldPart.h"

namespace Implementations::Arcade
{

/// A part of the world that appears together with another, and keeps no state of its own.
class DependentDiscoverable : public WorldPart, public IDiscoverable
{
public:
    static void Describe(Type<DependentDiscoverable>& type)
    {
        type.Base<WorldPart>()
            .Field("_referencedDiscoverable", &DependentDiscoverable::_referencedDiscoverable, Required)
            .Field("_discoverReaction", &DependentDiscoverable::_discoverReaction);
    }

    const Token* DiscoverToken() const override { return _referencedDiscoverable->DiscoverToken(); }
    bool Discovered() const override { return _referencedDiscoverable->Discovered(); }

    void Discover() override
    {
        Perform(_discoverReaction);
        // Raised after the loop over the reactions, so listeners hear of it once each reaction has
        // been called.
        OnDiscovered.Invoke(*this);
    }

private:
    void Awake() override { _referencedDiscoverable->OnDiscovered.Subscribe(this, &DependentDiscoverable::Discover); }

    Ref<IDiscoverable> _referencedDiscoverable;
    Reactions _discoverReaction;
};

} // namespace Implementations::Arcade
