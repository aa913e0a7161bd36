#pragma once

#include "ArcadeIdle/Effects/HeldEffect.h"
#include "ArcadeIdle/Interaction/HealZone.h"
#include "ArcadeIdle/Items/CollectableItem.h"
#include "ArcadeIdle/Level/IDiscoverable.h"
#include "ArcadeIdle/WorldDiscovering/PurchasableDiscoverProvider.h"
#include "Game/Effects/ParticlesController.h"
#include "Game/Tokens/TokensManager.h"
#include "Game/Tools/Animation/AnimatorEventsListener.h"

namespace Implementations::Arcade::Effects
{

/// Glitters while an item lies waiting.
class CollectableItemEffects : public ::Game::Effects::ParticlesController
{
public:
    static void Describe(Type<CollectableItemEffects>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<CollectableItem> _item;
    Ref<ParticleSystem> _particles;
};

/// The show of a new discovery. One restored from a save only raises `OnDiscoverEnd`.
class DiscoverableEffects : public Component
{
public:
    static void Describe(Type<DiscoverableEffects>& type);
    void Construct(Assets::AssetsManager& assetsManager, TokensManager& tokensManager);

    ActionList<> OnDiscoverStart;
    ActionList<> OnDiscoverEnd;

private:
    void Awake() override;
    void OnDisable() override { _assetsManager->RevokeAsset(_discoverParticles); }

    Task<> HandleDiscovery();
    void HandleAnimationEvent(const std::string& text) const;

    Ref<IDiscoverable> _discoverable;
    Ref<AnimatorEventsListener> _eventsListener;
    EffectContract _discoverParticles;

    Assets::AssetsManager* _assetsManager = nullptr;
    TokensManager* _tokensManager = nullptr;
    HeldEffect _effect;
};

/// Puts an effect on whoever a heal zone heals, which is one at a time.
class HealZoneEffects : public Component
{
public:
    static void Describe(Type<HealZoneEffects>& type);
    void Construct(Assets::AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

    ActionList<> OnTargetAppeared;
    ActionList<> OnTargetDisappeared;

private:
    void Awake() override;
    void OnDisable() override { _assetsManager->RevokeAsset(_particles); }

    Task<> HandleArrival(Ref<ICombatTarget> target);
    void HandleDeparture();

    Ref<HealZone> _zone;
    EffectContract _particles;

    Assets::AssetsManager* _assetsManager = nullptr;
    HeldEffect _effect;
    bool _hasAppeared = false;
};

/// Makes a purchase spot swell under a player who can pay, and its icon throb at each instalment.
class PurchaseableProviderEffects : public Component
{
public:
    static void Describe(Type<PurchaseableProviderEffects>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void PulseIcon() const;
    void HandleInteractionStart() const;
    void ScaleFrame(float scale) const;

    Ref<PurchasableDiscoverProvider> _discoverProvider;
    Ref<Transform> _icon;
    Ref<Transform> _frame;
    float _scaleIconTime = 0; // seconds
    float _scaleFrameTime = 0;
    Ref<IInteractable> _interactable;
};

} // namespace Implementations::Arcade::Effects
