/*
 * Turns what happens in the game into named events with fixed parameter keys and sends them by two
 * routes: level events through the analytics service, advert, shop and other events straight to
 * AppMetrics. Advert revenue takes a third path: mediation reports a payment, and the callback
 * stored by the latest SendVideoAdsStarted sends it to attribution with that advert's type and
 * placement. A cached connectivity flag, refreshed by a web request, goes into the advert events.
 */
#include "Analytics/AnalyticsManager.h"

#include <cmath>

namespace
{

// Works on its own copy, so the caller's name stays as it was: "Dark Cave" gives "Dark_Cave".
std::string Underscored(std::string name)
{
    std::ranges::replace(name, ' ', '_');
    return name;
}

AnalyticsManager::EventParameters LevelParameters(const std::string& name, int number, int count, int loop,
                                                  const std::string& type)
{
    // These keys are shared by level_start, level_finish and video_ads_watch, so renaming one
    // changes all three events.
    return {{"level_number", number},
            {"level_name", Underscored(name)},
            {"level_count", count},
            {"level_loop", loop + 1},
            {"level_type", type}};
}

} // namespace

void ConnectivitySettings::Describe(Type<ConnectivitySettings>& type)
{
    type.Field("address", &ConnectivitySettings::address, Required)
        .Field("timeoutMilliseconds", &ConnectivitySettings::timeoutMilliseconds);
}

void AnalyticsManager::Construct(Services::Analytics::IAnalyticsService& analyticsService,
                                 External::IAppMetrics& appMetrics, External::IAttribution& attribution,
                                 External::IAdvertMediation& mediation, External::IWebClient& web,
                                 ConnectivitySettings& connectivity)
{
    _analyticsService = &analyticsService;
    _appMetrics = &appMetrics;
    _attribution = &attribution;
    _mediation = &mediation;
    _web = &web;
    _connectivity = &connectivity;
    // A payment of either format reaches HandleAdsPayment, which needs a started advert to put it
    // down to.
    for (const auto format : {External::AdFormat::Rewarded, External::AdFormat::Interstitial})
        mediation.Callbacks(format).OnRevenuePaid.Subscribe(this, &AnalyticsManager::HandleAdsPayment);
    // Comes last because the check uses _web and _connectivity. It is not awaited, so advert
    // events sent before it ends say there is no connection.
    UpdateInternetConnection();
}

Task<> AnalyticsManager::UpdateInternetConnection()
{
    _internetReachable = co_await CheckInternetConnection();
}

Task<bool> AnalyticsManager::CheckInternetConnection()
{
    // A failure that throws a std::exception counts as no connection, so the caller gets false
    // rather than an error.
    try
    {
        // Any answer proves a connection, whatever its status.
        co_await _web->Get(_connectivity->address, _connectivity->timeoutMilliseconds);
        co_return true;
    }
    catch (const std::exception&)
    {
        co_return false;
    }
}

void AnalyticsManager::SendEvent(const std::string& eventName, const EventParameters& parameters)
{
    // Writes nothing to the log itself, which is why SendToService logs before calling it.
    _analyticsService->SendEvent(eventName, parameters);
}

void AnalyticsManager::StartLevel(const std::string& levelName, int levelNumber, int levelCount, int levelLoop,
                                  bool isBossLevel)
{
    SendToService("level_start",
                  LevelParameters(levelName, levelNumber, levelCount, levelLoop, LevelType(isBossLevel)));
}

void AnalyticsManager::SendFinishLevel(const std::string& levelName, int levelNumber, int levelCount, int levelLoop,
                                       const std::string& result, float time, float progress,
                                       const std::string& levelType)
{
    EventParameters parameters = LevelParameters(levelName, levelNumber, levelCount, levelLoop, levelType);
    parameters.emplace_back("result", result);
    // Halves go to the even neighbour.
    parameters.emplace_back("time", std::nearbyint(time));
    // The share becomes a whole percentage: 0.756 gives 75.6 and goes out as 76, while 0.125 gives
    // 12.5 and goes out as 12.
    parameters.emplace_back("progress", std::nearbyint(progress * 100));
    SendToService("level_finish", parameters);
}

void AnalyticsManager::SendRestartLevel(const std::string& levelName, int levelNumber, int levelCount, int levelLoop,
                                        float time, float progress, bool isBossLevel)
{
    // A restart is a level_finish event whose result is "restart", not an event of its own. The
    // text literal selects the overload with a boss flag, which turns the flag into the level
    // type.
    SendFinishLevel(levelName, levelNumber, levelCount, levelLoop, "restart", time, progress, isBossLevel);
}

void AnalyticsManager::SendVideoAdsAviable(const std::string& type, const std::string& placement, bool isReady)
{
    SendToAppMetrics("video_ads_available", AdvertParameters(type, placement, isReady ? "success" : "not_available"));
}

void AnalyticsManager::SendVideoAdsStarted(const std::string& type, const std::string& placement, bool isShowed)
{
    // The callback copies type and placement, since a payment can come after this call has
    // returned. It stays in place after a payment, until the next start replaces it.
    _onAdRevenuePaid = [this, type, placement](const External::AdInfo& adInfo)
    { SendRevenueEvent(type, placement, adInfo); };
    SendToAppMetrics("video_ads_started", AdvertParameters(type, placement, isShowed ? "start" : "fail"));
}

void AnalyticsManager::SendVideoAdWatched(const std::string& type, const std::string& placement, bool result,
                                          bool isClicked, int levelNumber, const std::string& levelName, int levelCount,
                                          int levelLoop, bool isBossLevel)
{
    // A click outranks the other outcomes: with isClicked true the event says "clicked" even if
    // result is false, which without the click would give "canceled".
    const char* unclicked = result ? "watched" : "canceled";
    EventParameters parameters = AdvertParameters(type, placement, isClicked ? "clicked" : unclicked);
    std::ranges::move(LevelParameters(levelName, levelNumber, levelCount, levelLoop, LevelType(isBossLevel)),
                      std::back_inserter(parameters));
    SendToAppMetrics("video_ads_watch", parameters);
}

void AnalyticsManager::SendShopBuy(const std::string& skinType, const std::string& skinName,
                                   const std::string& skinRarity, const std::string& unlockType)
{
    SendToAppMetrics("skin_unlock", {{"skin_type", skinType},
                                     {"skin_name", Underscored(skinName)},
                                     {"skin_rarity", skinRarity},
                                     {"unlock_type", unlockType}});
}

void AnalyticsManager::SendRouletteOpen()
{
    SendToAppMetrics("roulette_open", {});
}

void AnalyticsManager::SendRateUs(int grade, int showCount)
{
    // A showCount of 1 or less gives "first_time", 2 or more gives "next_day".
    SendToAppMetrics("rate_us", {{"show_reason", showCount > 1 ? "next_day" : "first_time"}, {"rate_result", grade}});
}

void AnalyticsManager::SendDiscoverProgress(const std::string& discoverableName)
{
    SendToAppMetrics("arcade_progress", {{"stage", discoverableName}});
}

void AnalyticsManager::HandleAdsPayment(const std::string& /*adUnitId*/, const External::AdInfo& adInfo)
{
    // Payments before the first started advert have no type or placement and are dropped, as are
    // negative amounts. Zero passes.
    if (adInfo.revenue >= 0 && _onAdRevenuePaid)
        _onAdRevenuePaid(adInfo);
}

void AnalyticsManager::SendRevenueEvent(const std::string& rewardType, const std::string& placement,
                                        const External::AdInfo& adInfo)
{
    // The country is asked for when the payment comes, not when the advert starts.
    const std::string country = _mediation->CountryCode();
    _attribution->LogAdRevenue({.networkName = adInfo.networkName,
                                .mediationNetwork = _mediation->Name(),
                                .revenue = adInfo.revenue,
                                .currency = "USD",
                                .additionalParameters = {{"country", country},
                                                         {"ad_unit", adInfo.adUnitIdentifier},
                                                         {"ad_type", rewardType},
                                                         {"placement", placement},
                                                         {"ecpm_payload", "encrypt"}}});
    Log::Info("Ad revenue attributed: unit {}, currency USD, network {}, value {}, country {}", adInfo.adUnitIdentifier,
              adInfo.networkName, adInfo.revenue, country);
}

AnalyticsManager::EventParameters
AnalyticsManager::AdvertParameters(const std::string& type, const std::string& placement, const char* result) const
{
    // The connection value is the last answer stored by UpdateInternetConnection; no request is
    // made here.
    return {{"ad_type", type}, {"placement", placement}, {"result", result}, {"connection", _internetReachable}};
}

void AnalyticsManager::SendToService(const std::string& eventName, const EventParameters& parameters)
{
    LogEvent(eventName, parameters);
    SendEvent(eventName, parameters);
}

void AnalyticsManager::SendToAppMetrics(const std::string& eventName, const EventParameters& parameters)
{
    // These events go to AppMetrics directly, so the analytics service does not see them.
    LogEvent(eventName, parameters);
    _appMetrics->ReportEvent(eventName, parameters);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const EventParameters& parameters) const
{
    if (!_debugEnabled)
        return;
    std::string message = eventName + '\n';
    // Values differ in type, so visit formats each one by its own. An "arcade_progress" event with
    // the stage "Cave" is logged as its name, then "stage : Cave" on the next line.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { message += fmt::format("{} : {}\n", parameter.first, value); },
                   parameter.second);
    Log::Write(LogLevel::Info, message);
}
