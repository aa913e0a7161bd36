/*
 * Opens a part of the world once and, before that, shows a preview of it on request. Construct
 * ties it to the level, the destinations and the signal bus, and OnDisable leaves the bus again.
 * Discover performs the main reaction, adds the token and saves, while each token signal may set
 * off the gated reactions. Previews load asynchronously, so _previewWanted and _discovered are
 * consulted both before and after the wait.
 */
#include "ArcadeIdle/WorldDiscovering/ComplexDiscoverable.h"

#include "ArcadeIdle/Level/LevelManager.h"

namespace Implementations::Arcade
{

void ComplexDiscoverable::GatedReaction::Describe(Type<GatedReaction>& type)
{
    type.Field("tokens", &GatedReaction::tokens).Field("behaviours", &GatedReaction::behaviours);
}

void ComplexDiscoverable::Describe(Type<ComplexDiscoverable>& type)
{
    type.Base<WorldPart>()
        .Field("_discoverToken", &ComplexDiscoverable::_discoverToken)
        .Field("_discoverReaction", &ComplexDiscoverable::_discoverReaction)
        .Field("_previewPrefab", &ComplexDiscoverable::_previewPrefab)
        .Field("_destinationKey", &ComplexDiscoverable::_destinationKey)
        .Field("_destinationTarget", &ComplexDiscoverable::_destinationTarget)
        .Field("_registerOnDiscover", &ComplexDiscoverable::_registerOnDiscover)
        .Field("_discoverReactions", &ComplexDiscoverable::_discoverReactions);
}

void ComplexDiscoverable::Construct(TokensManager& tokensManager, Assets::AssetsManager& assetsManager,
                                    SignalBus& signalBus, LevelManager& levelManager,
                                    ::Game::SaveSystem::GameManager& gameManager,
                                    DestinationsController& destinationsController)
{
    _tokensManager = &tokensManager;
    _assetsManager = &assetsManager;
    _signalBus = &signalBus;
    _gameManager = &gameManager;
    _destinationsController = destinationsController;

    if (_discoverToken != nullptr)
        levelManager.RegisterDiscoverable(*this);
    // The flag chooses between two moments for registering: here, or in Discover.
    if (!_registerOnDiscover)
        destinationsController.RegisterDestination(*this);
    signalBus.On<TokenReceivedSignal>().Subscribe(this, &ComplexDiscoverable::HandleTokenReceived);
    signalBus.On<PreviewIslandShowSignal>().Subscribe(this, &ComplexDiscoverable::HandlePreviewShowRequest);
    signalBus.On<PreviewIslandHideSignal>().Subscribe(this, &ComplexDiscoverable::HandlePreviewHideRequest);
}

void ComplexDiscoverable::Discover()
{
    // A second call would perform the reaction, add the token and save all over again.
    if (_discovered)
        return;
    Perform(_discoverReaction);
    if (_discoverToken != nullptr)
        _tokensManager->AddToken(*_discoverToken);
    _discovered = true;
    if (_registerOnDiscover)
        _destinationsController->RegisterDestination(*this);
    // Saving comes after the token is added, so that the save can include it, and before the
    // listeners are told.
    _gameManager->SaveAllData();
    OnDiscovered.Invoke(*this);
}

Transform& ComplexDiscoverable::GetDestinationTarget() const
{
    return _destinationTarget ? *_destinationTarget : GetTransform();
}

void ComplexDiscoverable::OnDisable()
{
    // The instance is released before the asset it came from is revoked.
    HidePreview();
    if (_previewPrefab.IsSet())
        _assetsManager->RevokeAsset(_previewPrefab);
    _signalBus->On<TokenReceivedSignal>().Unsubscribe(this);
    _signalBus->On<PreviewIslandShowSignal>().Unsubscribe(this);
    _signalBus->On<PreviewIslandHideSignal>().Unsubscribe(this);
}

void ComplexDiscoverable::HandleTokenReceived()
{
    for (const GatedReaction& reaction : _discoverReactions)
    {
        // Nothing records that a reaction has run, so it must bear repeating. If it needs A and B,
        // receiving A does nothing, B performs it, and a later C performs it again.
        if (_tokensManager->CheckTokens(reaction.tokens))
            Perform(reaction.behaviours);
    }
}

Task<> ComplexDiscoverable::HandlePreviewShowRequest(PreviewIslandShowSignal signal)
{
    // The last condition also turns away a second request while the first is still loading.
    if (signal.targetToken != _discoverToken || _discovered || !_previewPrefab.IsSet() || _previewWanted)
        co_return;
    _previewWanted = true;
    const Ref<IslandPreview> preview = co_await _assetsManager->GetAsset(_previewPrefab);
    // Much can change during the wait: the preview may have been hidden or the part discovered.
    // After a hide and a new show, two loads can be under way at once. Whichever finishes first
    // becomes the instance, and the other is released here instead of replacing it and leaving it
    // without an owner.
    if (!_previewWanted || _discovered || _previewInstance)
    {
        preview->Release();
        co_return;
    }
    _previewInstance = preview;
    preview->GetTransform().SetLocalPosition({});
    preview->GetTransform().SetLocalRotation({});
}

void ComplexDiscoverable::HandlePreviewHideRequest(PreviewIslandHideSignal signal)
{
    if (signal.targetToken == _discoverToken)
        HidePreview();
}

void ComplexDiscoverable::HidePreview()
{
    // Cleared even when there is no instance yet, which makes a load still under way release its
    // result when it finishes.
    _previewWanted = false;
    if (_previewInstance)
        _previewInstance->Release();
    _previewInstance = nullptr;
}

} // namespace Implementations::Arcade
