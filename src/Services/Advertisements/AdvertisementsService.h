/*
 * Declares how the game asks for adverts and how providers supply them. Callers ask the service
 * for one type of advert and await a bool, while news of loading, display, clicks and rewards
 * arrives through events. The service inherits the same set of events that a provider may
 * implement, so listeners subscribe in one place whichever provider shows the advert.
 */
#pragma once

#include "Engine/Engine.h"

namespace Services::Advertisements
{

enum class AdvertisementsTypes
{
    Interstitial,
    Rewarded
};

class IAdvertisementsEventHandler
{
public:
    virtual ~IAdvertisementsEventHandler() = default;

    Event<AdvertisementsTypes> OnAdvertisementLoadedSuccess;
    Event<AdvertisementsTypes> OnAdvertisementLoadedFail;
    Event<AdvertisementsTypes> OnAdvertisementDisplayedSuccess;
    Event<AdvertisementsTypes> OnAdvertisementDisplayedFail;
    Event<AdvertisementsTypes> OnAdvertisementClicked;
    Event<AdvertisementsTypes> OnAdvertisementHidden;
    Event<AdvertisementsTypes> OnAdvertisementReceivedReward;
};

class IAdvertisementsService : public IAdvertisementsEventHandler
{
public:
    virtual Task<bool> TryShowInterstitial() = 0;
    virtual Task<bool> TryShowRewarded() = 0;
};

// Raising events is optional: a provider whose events should be relayed also derives from
// `IAdvertisementsEventHandler`, which the service detects by a cast.
class IAdvertisementsProvider
{
public:
    virtual ~IAdvertisementsProvider() = default;

    /// Called once.
    virtual void Initialize() = 0;
    virtual bool IsAdvertisementAvailable(AdvertisementsTypes type) const = 0;
    virtual Task<bool> TryShowAdvertisement(AdvertisementsTypes type) = 0;
};

/// A provider that can be authored in a list and bound.
class AdvertisementsProvider : public Object, public IAdvertisementsProvider
{
};

/// Initialises the providers, relays their events, and shows through the first that has an advert ready.
class AdvertisementsService : public Object, public IAdvertisementsService
{
public:
    explicit AdvertisementsService(const std::vector<IAdvertisementsProvider*>& providers);

    Task<bool> TryShowInterstitial() override { return TryShow(AdvertisementsTypes::Interstitial); }
    Task<bool> TryShowRewarded() override { return TryShow(AdvertisementsTypes::Rewarded); }

private:
    void RelayEventsOf(IAdvertisementsEventHandler& source);
    Task<bool> TryShow(AdvertisementsTypes type);

    // Borrowed pointers, in order of preference. The service doesn't delete them, so they must
    // outlive it.
    std::vector<IAdvertisementsProvider*> _advertisementsProviders;
};

} // namespace Services::Advertisements
