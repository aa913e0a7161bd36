/*
 * Adds the discoverables, providers, label, preview and token requirements to the type registry,
 * one call for each. WorldPart is not added itself; its fields come in through the Describe of the
 * classes built on it.
 */
#include "ArcadeIdle/RegisterTypes.h"

#include "ArcadeIdle/WorldDiscovering/ComplexDiscoverable.h"
#include "ArcadeIdle/WorldDiscovering/DependentDiscoverable.h"
#include "ArcadeIdle/WorldDiscovering/PurchasableDiscoverProviderView.h"

void RegisterWorldDiscoveringTypes(TypeRegistry& types)
{
    using namespace Implementations::Arcade;
    types.Add<AndTokenRequirement>();
    types.Add<ComplexDiscoverable>();
    types.Add<DependentDiscoverable>();
    types.Add<IslandPreview>();
    types.Add<OrTokenRequirement>();
    types.Add<PurchasableDiscoverProvider>();
    types.Add<PurchasableDiscoverProviderView>();
    types.Add<SimpleDiscoverProvider>();
    types.Add<ZoneInteractionDiscoverProvider>();
}
