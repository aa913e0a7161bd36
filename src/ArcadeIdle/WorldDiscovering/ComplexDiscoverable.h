/*
 * Declares a part of the world that plays three roles: a WorldPart that performs reactions, an
 * IDiscoverable that is opened by its token, and an IDestination with a key and a place. Construct
 * has to come first, because Discover, the signal handlers and OnDisable all rely on the managers
 * it stores.
 */
#pragma once

#include "ArcadeIdle/Destinations/DestinationsController.h"
#include "ArcadeIdle/Level/IDiscoverable.h"
#include "ArcadeIdle/WorldDiscovering/IslandPreview.h"
#include "ArcadeIdle/WorldDiscovering/WorldPart.h"
#include "Assets/AssetsManager.h"
#include "Game/Tokens/TokensManager.h"

namespace Implementations::Arcade
{

class LevelManager;

/// A part of the world that appears once. Its token is all that is saved: the level discovers it again at each start.
class ComplexDiscoverable : public WorldPart, public IDiscoverable, public IDestination
{
public:
    /// Performed at every token received while all of `tokens` are held.
    struct GatedReaction
    {
        static void Describe(Type<GatedReaction>& type);

        std::vector<const Token*> tokens;
        Reactions behaviours;
    };

    static void Describe(Type<ComplexDiscoverable>& type);
    void Construct(TokensManager& tokensManager, Assets::AssetsManager& assetsManager, SignalBus& signalBus,
                   LevelManager& levelManager, ::Game::SaveSystem::GameManager& gameManager,
                   DestinationsController& destinationsController);

    const Token* DiscoverToken() const override { return _discoverToken; }
    // Becomes true inside Discover, after the reaction and the token, and is not turned back.
    bool Discovered() const override { return _discovered; }
    void Discover() override;

    Transform& GetDestinationTarget() const override;
    const std::string& DestinationKey() const override { return _destinationKey; }

private:
    void OnDisable() override;
    void HandleTokenReceived();
    // Resumes only once the preview has loaded, so it must check again what it checked at the
    // start.
    Task<> HandlePreviewShowRequest(PreviewIslandShowSignal signal);
    void HandlePreviewHideRequest(PreviewIslandHideSignal signal);
    void HidePreview();

    // Preview signals are matched to it by address. When null, the part is not registered with the
    // level and Discover adds no token.
    const Token* _discoverToken = nullptr;
    // Performed once, by Discover, unlike the gated ones below.
    Reactions _discoverReaction;
    Assets::AddressableInstantiateContract<IslandPreview> _previewPrefab;
    std::string _destinationKey;
    // Optional: when unset, the part's own transform is the destination.
    Ref<Transform> _destinationTarget;
    bool _registerOnDiscover = false;
    std::vector<GatedReaction> _discoverReactions;

    TokensManager* _tokensManager = nullptr;
    SignalBus* _signalBus = nullptr;
    ::Game::SaveSystem::GameManager* _gameManager = nullptr;
    Assets::AssetsManager* _assetsManager = nullptr;
    Ref<DestinationsController> _destinationsController;
    Ref<IslandPreview> _previewInstance;
    // True from an accepted show request until the next hide, and so also during the load, when
    // _previewInstance is still empty.
    bool _previewWanted = false;
    bool _discovered = false;
};

} // namespace Implementations::Arcade
