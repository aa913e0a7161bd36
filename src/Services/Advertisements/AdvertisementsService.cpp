/*
 * Puts several advert providers behind one service: provider events flow up to the service's own
 * events, and a show request goes down to the first provider, in constructor order, that has an
 * advert of that type.
 */
#include "Services/Advertisements/AdvertisementsService.h"

namespace Services::Advertisements
{

AdvertisementsService::AdvertisementsService(const std::vector<IAdvertisementsProvider*>& providers)
    : _advertisementsProviders(providers)
{
    for (IAdvertisementsProvider* provider : providers)
    {
        // Relaying starts before `Initialize`, so events that a provider raises while starting are
        // passed on too.
        if (auto* source = dynamic_cast<IAdvertisementsEventHandler*>(provider))
            RelayEventsOf(*source);
        provider->Initialize();
    }
}

void AdvertisementsService::RelayEventsOf(IAdvertisementsEventHandler& source)
{
    using Events = IAdvertisementsEventHandler;
    // Each pointer to member picks the same event on both sides: listened to on `source`, raised
    // on this service.
    for (const auto event :
         {&Events::OnAdvertisementLoadedSuccess, &Events::OnAdvertisementLoadedFail,
          &Events::OnAdvertisementDisplayedSuccess, &Events::OnAdvertisementDisplayedFail,
          &Events::OnAdvertisementClicked, &Events::OnAdvertisementHidden, &Events::OnAdvertisementReceivedReward})
        (source.*event).Subscribe(this, [this, event](AdvertisementsTypes type) { (this->*event).Invoke(type); });
}

Task<bool> AdvertisementsService::TryShow(AdvertisementsTypes type)
{
    for (IAdvertisementsProvider* provider : _advertisementsProviders)
    {
        // If this provider then fails to show, its false is the answer; later providers aren't
        // tried.
        if (provider->IsAdvertisementAvailable(type))
            co_return co_await provider->TryShowAdvertisement(type);
    }
    co_return false;
}

} // namespace Services::Advertisements
