/*
 * Runs adverts through the mediation service, from consent to reward. Initialize starts the
 * consent flow; its end passes the consent on, sets off second analytics and initialises
 * mediation, whose own callback then starts attribution and loads the first interstitial and
 * rewarded adverts. A show request waits on a completion source that the advert callbacks settle,
 * and after a hidden advert or a failed display the next one is loaded.
 */
#include "Advertisements/MediationProvider.h"

#include "Advertisements/Consent/UserConsentManager.h"
#include "Engine/Core/Application.h"
#include "Engine/Storage/Preferences.h"

namespace Implementations::Advertisements
{

using Tavrel::UserConsentManager;

void MediationProvider::Describe(Type<MediationProvider>& type)
{
    type.Base<AdUnits>()
        .Field("_sdkKey", &MediationProvider::_sdkKey)
        .Field("_showDebugger", &MediationProvider::_showDebugger)
        .Field("_isDebug", &MediationProvider::_isDebug);
}

void MediationProvider::Construct(Assets::AssetsManager& assetsManager, External::IAdvertMediation& mediation,
                                  External::IAttribution& attribution, External::ISecondAnalytics& secondAnalytics)
{
    _assetsManager = &assetsManager;
    _mediation = &mediation;
    _attribution = &attribution;
    _secondAnalytics = &secondAnalytics;
}

void MediationProvider::Initialize()
{
    // Both subscriptions are made before the flow starts, so that neither a consent change during
    // it nor the mediation start that follows it is missed.
    _mediation->OnInitialized.Subscribe(this, &MediationProvider::OnMediationInitialized);
    _mediation->SetSdkKey(_sdkKey);
    UserConsentManager::Instance().OnGdprConsentChanged.Subscribe(this, &MediationProvider::PassOnConsent);
    UserConsentManager::Instance().StartFlow([this] { OnConsentFlowFinished(); });
}

bool MediationProvider::IsAdvertisementAvailable(AdvertisementsTypes type) const
{
    return _mediation->IsReady(FormatOf(type), UnitId(type));
}

Task<bool> MediationProvider::TryShowAdvertisement(AdvertisementsTypes type)
{
    // Without a ready advert the answer is false at once and no pending result is created.
    if (!IsAdvertisementAvailable(type))
        co_return false;
    // The source must exist before Show: a callback that fires during Show would otherwise find
    // nothing to complete, and the caller would go on waiting.
    const Task<bool> result = _advertisementsCompletion.emplace().GetTask();
    _mediation->Show(FormatOf(type), UnitId(type));
    co_return co_await result;
}

void MediationProvider::OnConsentFlowFinished()
{
    // Consent reaches mediation before it is initialised. The second analytics task is not
    // awaited, so mediation does not wait for the dependency check to finish.
    PassOnConsent();
    StartSecondAnalytics();
    _mediation->Initialize();
}

void MediationProvider::PassOnConsent()
{
    // Second analytics is told only once its dependencies are confirmed. A change before that is
    // not lost, because StartSecondAnalytics reads the consent itself when it is ready.
    const bool hasConsent = UserConsentManager::Instance().GdprConsent();
    _mediation->SetHasUserConsent(hasConsent);
    _mediation->SetDoNotSell(false);
    if (_secondAnalyticsReady)
        _secondAnalytics->SetCollectionEnabled(hasConsent);
}

Task<> MediationProvider::StartSecondAnalytics()
{
    try
    {
        if (_isDebug)
        {
            for (const char* debugSwitch : External::ISecondAnalytics::DebugSwitches)
                GetSystem<Preferences>().SetString(debugSwitch, "true");
        }
        const External::DependencyStatus status = co_await _secondAnalytics->CheckDependencies();
        _secondAnalyticsReady = status == External::DependencyStatus::Available;
        if (!_secondAnalyticsReady)
        {
            Log::Error("Second analytics cannot start: its dependencies are {}", NameOf(status));
            co_return;
        }
        // Read after the await, so that a change made while the dependencies were checked counts.
        _secondAnalytics->SetCollectionEnabled(UserConsentManager::Instance().GdprConsent());
        Log::Info("Second analytics started");
    }
    catch (const std::exception& error)
    {
        // The caller drops the task, so a failure has to be logged here; mediation goes on without
        // second analytics.
        Log::Error("Second analytics cannot start: {}", error.what());
    }
}

void MediationProvider::OnMediationInitialized()
{
    // Consent data collection is switched on before Start, and all of this waits for mediation,
    // which itself waits for the consent flow.
    _attribution->EnableConsentDataCollection(true);
    _attribution->StartAdRevenue();
    _attribution->Start();
    if (_showDebugger)
        _mediation->ShowDebugger();
    SetUpUnit(AdvertisementsTypes::Interstitial);
    SetUpUnit(AdvertisementsTypes::Rewarded);
}

void MediationProvider::SetUpUnit(AdvertisementsTypes type)
{
    External::AdCallbacks& callbacks = _mediation->Callbacks(FormatOf(type));
    const bool isRewarded = type == AdvertisementsTypes::Rewarded;
    callbacks.OnLoaded.Subscribe(this, [=, this] { OnAdvertisementLoadedSuccess.Invoke(type); });
    callbacks.OnLoadFailed.Subscribe(this, [=, this] { OnAdvertisementLoadedFail.Invoke(type); });
    callbacks.OnDisplayed.Subscribe(this, [=, this] { OnAdvertisementDisplayedSuccess.Invoke(type); });
    callbacks.OnDisplayFailed.Subscribe(this, [=, this] { EndShow(type, false, OnAdvertisementDisplayedFail); });
    callbacks.OnClicked.Subscribe(this, [=, this] { OnAdvertisementClicked.Invoke(type); });
    // A hidden interstitial counts as shown and completes with true. A rewarded advert completes
    // with false, which matters only if no reward came first: once OnReceivedReward has completed
    // with true, no source is left and the false is dropped.
    callbacks.OnHidden.Subscribe(this, [=, this] { EndShow(type, !isRewarded, OnAdvertisementHidden); });
    callbacks.OnRevenuePaid.Subscribe(this, &MediationProvider::ReportRevenue);
    if (isRewarded)
    {
        callbacks.OnReceivedReward.Subscribe(this,
                                             [=, this]
                                             {
                                                 Complete(true);
                                                 OnAdvertisementReceivedReward.Invoke(type);
                                             });
    }
    _mediation->Load(FormatOf(type), UnitId(type));
}

void MediationProvider::EndShow(AdvertisementsTypes type, bool result, const Event<AdvertisementsTypes>& event)
{
    // The awaiting caller gets its result before the subscribers hear the event, and the next
    // advert is requested last.
    Complete(result);
    event.Invoke(type);
    _mediation->Load(FormatOf(type), UnitId(type));
}

// Does nothing when no show is pending, so a second result for the same advert is ignored.
void MediationProvider::Complete(bool result)
{
    // Taken out first: whoever awaits it goes on at once, and may ask for the next advert.
    if (const auto completion = std::exchange(_advertisementsCompletion, std::nullopt))
        completion->TrySetResult(result);
}

void MediationProvider::ReportRevenue(const std::string& unitId, const External::AdInfo& adInfo)
{
    const std::string location = _mediation->CountryCode();
    // Zero revenue is reported, a negative value is not; the log line below is written in both
    // cases.
    if (adInfo.revenue >= 0)
    {
        // The blank in "networkName " is part of the key that the reports are built on.
        _secondAnalytics->LogEvent(External::ISecondAnalytics::PurchaseEvent, {{"adUnitIdentifier", unitId},
                                                                               {"currency", "USD"},
                                                                               {"networkName ", adInfo.networkName},
                                                                               {"value", adInfo.revenue},
                                                                               {"location", location}});
    }
    Log::Info("Ad revenue paid: unit {}, currency USD, network {}, value {}, location {}", unitId, adInfo.networkName,
              adInfo.revenue, location);
}

} // namespace Implementations::Advertisements
