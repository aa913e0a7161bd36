#pragma once

#include "ArcadeIdle/Interaction/IInteractable.h"
#include "Assets/AssetsManager.h"
#include "Game/UI/Windows/CommonWindow.h"

namespace Implementations::Arcade::UI
{

/// Keeps a window open while the player stands in a zone.
class ContextWindowSpawner : public Component
{
public:
    static void Describe(Type<ContextWindowSpawner>& type);
    void Construct(Assets::AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

private:
    using CommonWindow = Implementations::UI::CommonWindow;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleInteractionStart();
    void HandleInteractionStop();
    /// A window that nobody is waiting for when it arrives goes straight to the pool.
    Task<> RequestWindow();

    Assets::AddressableInstantiateContract<CommonWindow> _objectToSpawn;
    Ref<IInteractable> _interactable;
    bool _preload = false;

    Assets::AssetsManager* _assetsManager = nullptr;
    Ref<CommonWindow> _activeWindow;
    bool _isInteracting = false;
};

} // namespace Implementations::Arcade::UI
