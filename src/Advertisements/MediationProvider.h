/*
 * Declares the provider that shows interstitial and rewarded adverts through mediation and passes
 * the user's consent to mediation and second analytics. Construct must supply the services before
 * Initialize, which sets off the chain of callbacks; a show request then resolves to a single
 * bool.
 */
#pragma once

#include "Advertisements/AdUnits.h"
#include "Assets/AssetsManager.h"
#include "External/AnalyticsServices.h"

namespace Implementations::Advertisements
{

/// Adverts from the mediation service. Nothing is started before the consent flow has ended.
class MediationProvider : public Services::Advertisements::AdvertisementsProvider,
                          public AdUnits,
                          public Services::Advertisements::IAdvertisementsEventHandler
{
public:
    static void Describe(Type<MediationProvider>& type);
    void Construct(Assets::AssetsManager& assetsManager, External::IAdvertMediation& mediation,
                   External::IAttribution& attribution, External::ISecondAnalytics& secondAnalytics);

    void Initialize() override;
    bool IsAdvertisementAvailable(AdvertisementsTypes type) const override;
    // True means the reward was earned for a rewarded advert, and for an interstitial that it was
    // shown and closed. False means that none was ready, the display failed or a rewarded advert
    // closed without its reward.
    Task<bool> TryShowAdvertisement(AdvertisementsTypes type) override;

private:
    void OnConsentFlowFinished();
    void PassOnConsent();
    Task<> StartSecondAnalytics();
    void OnMediationInitialized();
    void SetUpUnit(AdvertisementsTypes type);
    void EndShow(AdvertisementsTypes type, bool result, const Event<AdvertisementsTypes>& event);
    void Complete(bool result);
    void ReportRevenue(const std::string& unitId, const External::AdInfo& adInfo);

    std::string _sdkKey;
    bool _showDebugger = false;
    bool _isDebug = false;

    // The services are set by Construct and not owned, so they must outlive this object.
    Assets::AssetsManager* _assetsManager = nullptr;
    External::IAdvertMediation* _mediation = nullptr;
    External::IAttribution* _attribution = nullptr;
    External::ISecondAnalytics* _secondAnalytics = nullptr;
    // Holds back consent updates to second analytics until its dependency check has passed.
    bool _secondAnalyticsReady = false;
    /// The result of the advert being shown, until it has one.
    std::optional<CompletionSource<bool>> _advertisementsCompletion;
};

} // namespace Implementations::Advertisements
