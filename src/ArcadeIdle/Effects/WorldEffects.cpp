/*
 * Turns events of items, discoveries, heal zones and purchase spots into particles, scale tweens
 * and further events for the scene. The discovery and heal components show their effect through
 * the assets manager and a HeldEffect, so Construct has to run first, and OnDisable revokes the
 * asset. The other two pair subscriptions in OnEnable with removal in OnDisable.
 */
#include "ArcadeIdle/Effects/WorldEffects.h"

namespace Implementations::Arcade::Effects
{

void CollectableItemEffects::Describe(Type<CollectableItemEffects>& type)
{
    type.Field("_item", &CollectableItemEffects::_item, Required)
        .Field("_particles", &CollectableItemEffects::_particles);
}

void CollectableItemEffects::OnEnable()
{
    // CollectableItem::Land raises OnDropped before it calls Interact, so an item that already has
    // a picker starts its particles and stops them again in the same call.
    _item->OnDropped.Subscribe(this, [this] { PlayParticles(_particles); });
    _item->OnInteractionStarted.Subscribe(this, [this] { StopParticles(_particles); });
}

void CollectableItemEffects::OnDisable()
{
    if (!_item)
        return;
    _item->OnDropped.Unsubscribe(this);
    _item->OnInteractionStarted.Unsubscribe(this);
}

void DiscoverableEffects::Describe(Type<DiscoverableEffects>& type)
{
    type.Field("OnDiscoverStart", &DiscoverableEffects::OnDiscoverStart)
        .Field("OnDiscoverEnd", &DiscoverableEffects::OnDiscoverEnd)
        .Field("_discoverable", &DiscoverableEffects::_discoverable, Required)
        .Field("_eventsListener", &DiscoverableEffects::_eventsListener, Required)
        .Field("_discoverParticles", &DiscoverableEffects::_discoverParticles, Required);
}

void DiscoverableEffects::Construct(Assets::AssetsManager& assetsManager, TokensManager& tokensManager)
{
    _assetsManager = &assetsManager;
    _tokensManager = &tokensManager;
}

void DiscoverableEffects::Awake()
{
    // A discovery whose token is already held raises OnDiscoverEnd at once and does not subscribe,
    // so the later Discover call from LevelManager::RestoreDiscoveries starts no show here. A null
    // token counts as not yet discovered.
    if (const Token* token = _discoverable->DiscoverToken();
        token != nullptr && _tokensManager->CheckToken(token->ID()))
    {
        OnDiscoverEnd.Invoke();
        return;
    }
    _discoverable->OnDiscovered.Subscribe(this, &DiscoverableEffects::HandleDiscovery);
    _eventsListener->OnEventReceived.Subscribe(this, &DiscoverableEffects::HandleAnimationEvent);
}

Task<> DiscoverableEffects::HandleDiscovery()
{
    // Waiting for Show keeps OnDiscoverStart from running ahead of the effect. OnDiscoverEnd is
    // not raised here but by the animation event, whose timing does not depend on the particles.
    co_await _effect.Show(_assetsManager, &_discoverParticles);
    OnDiscoverStart.Invoke();
    co_await WaitUntil([this] { return !_effect.IsPlaying(); });
    _effect.Hide();
}

void DiscoverableEffects::HandleAnimationEvent(const std::string& text) const
{
    if (text == "Discovered")
        OnDiscoverEnd.Invoke();
}

void HealZoneEffects::Describe(Type<HealZoneEffects>& type)
{
    type.Field("OnTargetAppeared", &HealZoneEffects::OnTargetAppeared)
        .Field("OnTargetDisappeared", &HealZoneEffects::OnTargetDisappeared)
        .Field("_zone", &HealZoneEffects::_zone, Required)
        .Field("_particles", &HealZoneEffects::_particles, Required);
}

void HealZoneEffects::Awake()
{
    _zone->OnTargetAppear.Subscribe(this, &HealZoneEffects::HandleArrival);
    _zone->OnTargetDisappear.Subscribe(this, &HealZoneEffects::HandleDeparture);
}

Task<> HealZoneEffects::HandleArrival(Ref<ICombatTarget> target)
{
    // If Show returns false the flag stays down, and HandleDeparture then raises nothing for this
    // target.
    if (!co_await _effect.Show(_assetsManager, &_particles, target->Body().GetTransform()))
        co_return;
    _hasAppeared = true;
    OnTargetAppeared.Invoke();
}

void HealZoneEffects::HandleDeparture()
{
    _effect.Hide();
    // Reads and clears the flag in one step, so OnTargetDisappeared follows only an arrival that
    // was announced. A target that leaves while Show is still pending finds the flag down.
    if (std::exchange(_hasAppeared, false))
        OnTargetDisappeared.Invoke();
}

void PurchaseableProviderEffects::Describe(Type<PurchaseableProviderEffects>& type)
{
    type.Field("_discoverProvider", &PurchaseableProviderEffects::_discoverProvider, Required)
        .Field("_icon", &PurchaseableProviderEffects::_icon, Required)
        .Field("_frame", &PurchaseableProviderEffects::_frame, Required)
        .Field("_scaleIconTime", &PurchaseableProviderEffects::_scaleIconTime)
        .Field("_scaleFrameTime", &PurchaseableProviderEffects::_scaleFrameTime);
}

void PurchaseableProviderEffects::OnEnable()
{
    // Kept in a field so that OnDisable unsubscribes from the same object.
    _interactable = _discoverProvider->Interactable();
    _discoverProvider->OnAmountChanged.Subscribe(this, &PurchaseableProviderEffects::PulseIcon);
    _interactable->OnInteractionStarted.Subscribe(this, &PurchaseableProviderEffects::HandleInteractionStart);
    _interactable->OnInteractionStopped.Subscribe(this, [this] { ScaleFrame(1); });
}

void PurchaseableProviderEffects::OnDisable()
{
    if (!_discoverProvider || !_interactable)
        return;
    _discoverProvider->OnAmountChanged.Unsubscribe(this);
    _interactable->OnInteractionStarted.Unsubscribe(this);
    _interactable->OnInteractionStopped.Unsubscribe(this);
}

void PurchaseableProviderEffects::PulseIcon() const
{
    constexpr float Swollen = 1.25f;
    // Both scales are absolute, so repeated instalments do not build up. With _scaleIconTime at
    // 0.2 the icon takes 0.1 seconds to reach 1.25 and 0.1 to return to 1.
    Sequence()
        .Append(Tween::Scale(*_icon, Swollen, _scaleIconTime / 2))
        .Append(Tween::Scale(*_icon, 1, _scaleIconTime / 2))
        .Play(*this);
}

void PurchaseableProviderEffects::HandleInteractionStart() const
{
    constexpr float Swollen = 1.15f;
    // OnInteractionStopped scales to 1 whether or not the player could pay, which leaves an
    // unswollen frame as it is.
    if (_discoverProvider->AbleToPurchase())
        ScaleFrame(Swollen);
}

void PurchaseableProviderEffects::ScaleFrame(float scale) const
{
    Sequence().Append(Tween::Scale(*_frame, scale, _scaleFrameTime, Ease::Linear)).Play(*this);
}

} // namespace Implementations::Arcade::Effects
