#pragma once

#include "ArcadeIdle/Interaction/IInteractable.h"
#include "ArcadeIdle/Level/IDiscoverable.h"
#include "ArcadeIdle/WorldDiscovering/TokenRequirements.h"
#include "ArcadeIdle/WorldDiscovering/WorldPart.h"

namespace Implementations::Arcade
{

/// Base of the spots that discover a part of the world. It shows its container from when its requirement is met until
/// that part is discovered.
class SimpleDiscoverProvider : public WorldPart
{
public:
    static void Describe(Type<SimpleDiscoverProvider>& type);
    void Construct(TokensManager& tokensManager, SignalBus& signalBus);

protected:
    virtual void HandleDiscover(IDiscoverable& discoverable);

    Ref<IDiscoverable> _discoverable;

private:
    bool IsUsable() const;
    void HandleTokenReceived() const;

    std::shared_ptr<ITokenRequirement> _tokensRequirement;
    Ref<GameObject> _container;
    TokensManager* _tokensManager = nullptr;
};

/// Discovers as soon as the player has stood in its zone.
class ZoneInteractionDiscoverProvider : public SimpleDiscoverProvider
{
public:
    static void Describe(Type<ZoneInteractionDiscoverProvider>& type);

private:
    void Awake() override;

    Ref<IInteractable> _interactable;
};

} // namespace Implementations::Arcade
