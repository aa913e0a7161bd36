/*
 * Shows interstitial and rewarded adverts through the service, reports them to analytics, and
 * spaces gameplay interstitials by a cool-down. The public flows end in Show, while the service's
 * events come back on the side: display and hiding steer the cool-down, and clicks are passed on
 * through OnAdsClicked to the flows that are waiting. Construct has to come first, as it sets the
 * pointers that Show uses.
 */
#include "Advertisements/AdvertisementsManager.h"

#include "Analytics/AnalyticsManager.h"

namespace Implementations::Advertisements
{

void AdvertisementsManager::Describe(Type<AdvertisementsManager>& type)
{
    // The base brings in the unit ids, so they are authored together with the cool-down.
    type.Base<AdUnits>().Field("_interstitialCoolDown", &AdvertisementsManager::_interstitialCoolDown);
}

void AdvertisementsManager::Construct(Services::Advertisements::IAdvertisementsService& service,
                                      AnalyticsManager& analytics, External::IAdvertMediation& mediation)
{
    _service = &service;
    _analytics = &analytics;
    _mediation = &mediation;
    // Success and failure set the same flag, so either of them followed by a hidden event restarts
    // the cool-down.
    const auto onDisplayEvent = [this] { _adsShowedSuccessfully = true; };
    service.OnAdvertisementDisplayedSuccess.Subscribe(this, onDisplayEvent);
    service.OnAdvertisementDisplayedFail.Subscribe(this, onDisplayEvent);
    service.OnAdvertisementHidden.Subscribe(this, &AdvertisementsManager::OnHidden);
    service.OnAdvertisementClicked.Subscribe(this, [this](AdvertisementsTypes type) { OnAdsClicked.Invoke(type); });
    // The cool-down also runs from the start: with the default, no gameplay interstitial shows in
    // the first 40 seconds.
    StartInterstitialWatch();
}

Task<bool> AdvertisementsManager::ShowGameplayInterstitial(std::string placement, int levelNumber,
                                                           std::string levelName, int levelLoop, int levelCount,
                                                           bool isBossLevel)
{
    if (!_gameplayInterstitialReady)
        co_return false;
    co_return co_await ShowInterstitialForced(std::move(placement), levelNumber, std::move(levelName), levelLoop,
                                              levelCount, isBossLevel);
}

Task<bool> AdvertisementsManager::ShowInterstitialForced(std::string placement, int levelNumber, std::string levelName,
                                                         int levelLoop, int levelCount, bool isBossLevel)
{
    // Not a coroutine itself: the arguments move into an Occasion, which Show takes by value and
    // so keeps while it is suspended.
    return Show(AdvertisementsTypes::Interstitial,
                {std::move(placement), levelNumber, std::move(levelName), levelLoop, levelCount, isBossLevel});
}

Task<bool> AdvertisementsManager::ShowRewarded(std::string placement, int levelNumber, std::string levelName,
                                               int levelLoop, int levelCount, bool isBossLevel)
{
    return Show(AdvertisementsTypes::Rewarded,
                {std::move(placement), levelNumber, std::move(levelName), levelLoop, levelCount, isBossLevel});
}

Task<bool> AdvertisementsManager::Show(AdvertisementsTypes type, Occasion occasion)
{
    const bool isRewarded = type == AdvertisementsTypes::Rewarded;
    const std::string typeName = isRewarded ? "rewarded" : "interstitial";
    _analytics->UpdateInternetConnection();
    const bool isAvailable = _mediation->IsReady(FormatOf(type), UnitId(type));
    _analytics->SendVideoAdsAviable(typeName, occasion.placement, isAvailable);

    bool isClicked = false;
    Object clickListener;
    // Subscribed before the advert is shown, so that no click is missed. A rewarded flow counts
    // only rewarded clicks, an interstitial flow counts a click of either type. The captured
    // locals live in the coroutine's frame and last through the wait.
    OnAdsClicked.Subscribe(&clickListener,
                           [&](AdvertisementsTypes clicked) { isClicked = !isRewarded || clicked == type; });

    // Availability decides only what is reported; the service is asked to show in either case, and
    // its answer is the result.
    if (isAvailable)
        _analytics->SendVideoAdsStarted(typeName, occasion.placement, true);
    const Task<bool> showing = isRewarded ? _service->TryShowRewarded() : _service->TryShowInterstitial();
    const bool result = co_await showing;
    if (isAvailable)
    {
        _analytics->SendVideoAdWatched(typeName, occasion.placement, result, isClicked, occasion.levelNumber,
                                       occasion.levelName, occasion.levelCount, occasion.levelLoop,
                                       occasion.isBossLevel);
    }
    // A rewarded flow restarts the cool-down whatever its result; an interstitial leaves that to
    // OnHidden.
    if (isRewarded)
        StartInterstitialWatch();
    co_return result;
}

Task<> AdvertisementsManager::StartInterstitialWatch()
{
    // Ends the wait of an earlier call, so that it cannot set the flag too soon: with 40 seconds,
    // a start at 0 and another at 30 make it ready at 70.
    _cancellationSource.Cancel();
    _gameplayInterstitialReady = false;
    try
    {
        co_await DelaySeconds(_interstitialCoolDown, _cancellationSource.Token());
        _gameplayInterstitialReady = true;
    }
    catch (const TaskCanceled& cancellation)
    {
        // Being replaced by a newer watch is a normal end, hence only Info; the flag is left to
        // that newer watch.
        Log::Write(LogLevel::Info, cancellation.what());
    }
}

void AdvertisementsManager::OnHidden()
{
    // Reads and clears the flag at once, so one display restarts the cool-down at most once, and
    // hiding without a display does nothing.
    if (std::exchange(_adsShowedSuccessfully, false))
        StartInterstitialWatch();
}

} // namespace Implementations::Advertisements
