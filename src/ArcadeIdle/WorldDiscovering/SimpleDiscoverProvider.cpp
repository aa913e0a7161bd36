/*
 * Switches a container on and off around a discoverable. Construct sets the first state, a
 * received token may show the container later, and the discovery event hides it. The zone variant
 * adds the trigger: an interaction calls Discover, and the hiding follows from the event.
 */
#include "ArcadeIdle/WorldDiscovering/SimpleDiscoverProvider.h"

namespace Implementations::Arcade
{

void SimpleDiscoverProvider::Describe(Type<SimpleDiscoverProvider>& type)
{
    type.Base<WorldPart>()
        .Field("_tokensRequirement", &SimpleDiscoverProvider::_tokensRequirement)
        .Field("_container", &SimpleDiscoverProvider::_container, Required)
        .Field("_discoverable", &SimpleDiscoverProvider::_discoverable, Required);
}

void SimpleDiscoverProvider::Construct(TokensManager& tokensManager, SignalBus& signalBus)
{
    _tokensManager = &tokensManager;
    signalBus.On<TokenReceivedSignal>().Subscribe(this, &SimpleDiscoverProvider::HandleTokenReceived);
    _discoverable->OnDiscovered.Subscribe(this, &SimpleDiscoverProvider::HandleDiscover);
    // Comes last, because IsUsable hands _tokensManager to the requirement.
    _container->SetActive(IsUsable());
}

void SimpleDiscoverProvider::HandleDiscover(IDiscoverable& /*discoverable*/)
{
    _container->SetActive(false);
}

bool SimpleDiscoverProvider::IsUsable() const
{
    // A spot without a requirement is usable until its part is discovered.
    return !_discoverable->Discovered() &&
           (!_tokensRequirement || _tokensRequirement->CheckRequirements(*_tokensManager));
}

void SimpleDiscoverProvider::HandleTokenReceived() const
{
    // Without a requirement no token can change the outcome, so Construct has already settled it.
    if (_tokensRequirement && IsUsable())
        _container->SetActive(true);
}

void ZoneInteractionDiscoverProvider::Describe(Type<ZoneInteractionDiscoverProvider>& type)
{
    type.Base<SimpleDiscoverProvider>().Field("_interactable", &ZoneInteractionDiscoverProvider::_interactable,
                                              Required);
}

void ZoneInteractionDiscoverProvider::Awake()
{
    _interactable->OnInteractionStarted.Subscribe(this, [this] { _discoverable->Discover(); });
}

} // namespace Implementations::Arcade
