/*
 * Opens a window when an interaction starts and releases it when the interaction stops. Loading is
 * asynchronous, so `_isInteracting` and `_activeWindow` decide on arrival whether the window is
 * still wanted. A preload takes the same path and is released again if nobody is interacting by
 * then.
 */
#include "ArcadeIdle/UI/ContextWindowSpawner.h"

namespace Implementations::Arcade::UI
{

void ContextWindowSpawner::Describe(Type<ContextWindowSpawner>& type)
{
    type.Field("_objectToSpawn", &ContextWindowSpawner::_objectToSpawn, Required)
        .Field("_interactable", &ContextWindowSpawner::_interactable, Required)
        .Field("_preload", &ContextWindowSpawner::_preload);
}

void ContextWindowSpawner::Awake()
{
    if (_preload)
        RequestWindow();
}

void ContextWindowSpawner::OnEnable()
{
    _interactable->OnInteractionStarted.Subscribe(this, &ContextWindowSpawner::HandleInteractionStart);
    _interactable->OnInteractionStopped.Subscribe(this, &ContextWindowSpawner::HandleInteractionStop);
}

void ContextWindowSpawner::OnDisable()
{
    _interactable->OnInteractionStarted.Unsubscribe(this);
    _interactable->OnInteractionStopped.Unsubscribe(this);
    // Releases the open window before its asset is revoked, and clears the flag so that a request
    // still loading lets go of its window on arrival.
    HandleInteractionStop();
    _assetsManager->RevokeAsset(_objectToSpawn);
}

void ContextWindowSpawner::HandleInteractionStart()
{
    _isInteracting = true;
    RequestWindow();
}

void ContextWindowSpawner::HandleInteractionStop()
{
    _isInteracting = false;
    if (const Ref<CommonWindow> window = std::exchange(_activeWindow, nullptr))
        window->Release();
}

Task<> ContextWindowSpawner::RequestWindow()
{
    const Ref<CommonWindow> window = co_await _assetsManager->GetAsset(_objectToSpawn);
    // Stopping and starting again during a load leaves two requests running: the first to arrive
    // opens, and the second finds `_activeWindow` set and is released.
    if (!_isInteracting || _activeWindow)
    {
        window->Release();
        co_return;
    }
    _activeWindow = window;
    window->Open();
}

} // namespace Implementations::Arcade::UI
