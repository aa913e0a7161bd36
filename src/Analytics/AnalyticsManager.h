/*
 * Gives the game one object for reporting levels, adverts, skins, ratings and progress, and hides
 * which outside service receives each event. Construct comes first: it stores the services,
 * subscribes to advert payments and starts the connectivity check. SendVideoAdsStarted has to
 * precede the payment for its advert, because it sets what the payment is attributed to. The
 * finish methods lead step by step to the one that takes plain texts for result and level type.
 */
#pragma once

#include "Engine/Engine.h"
#include "External/AnalyticsServices.h"
#include "External/IAdvertMediation.h"
#include "External/IWebClient.h"
#include "Services/Analytics/AnalyticsService.h"

/// Where the connectivity check asks.
struct ConnectivitySettings : Object
{
    static void Describe(Type<ConnectivitySettings>& type);

    std::string address;
    int timeoutMilliseconds = 2000;
};

/// The one place where the game reports what the player does. Loops are passed from 0 and reported from 1.
class AnalyticsManager : public Object
{
public:
    using EventParameters = Services::Analytics::EventParameters;

    void Construct(Services::Analytics::IAnalyticsService& analyticsService, External::IAppMetrics& appMetrics,
                   External::IAttribution& attribution, External::IAdvertMediation& mediation,
                   External::IWebClient& web, ConnectivitySettings& connectivity);

    /// Refreshes the "connection" flag of the advert events; until the check ends they carry the previous answer.
    Task<> UpdateInternetConnection();
    // Asks afresh on every call and leaves the stored flag alone; UpdateInternetConnection is what
    // stores the answer.
    Task<bool> CheckInternetConnection();

    void SendEvent(const std::string& eventName, const EventParameters& parameters);

    /// `time` is in seconds and `progress` runs from 0 to 1.
    void StartLevel(const std::string& levelName, int levelNumber, int levelCount, int levelLoop, bool isBossLevel);
    // This overload does the sending; the two below only turn their flags into texts and call on.
    void SendFinishLevel(const std::string& levelName, int levelNumber, int levelCount, int levelLoop,
                         const std::string& result, float time, float progress, const std::string& levelType);
    // Takes the result as free text, so outcomes besides a win or a loss, such as "restart", can
    // be sent with a boss flag.
    void SendFinishLevel(const std::string& levelName, int levelNumber, int levelCount, int levelLoop,
                         const std::string& result, float time, float progress, std::same_as<bool> auto isBossLevel)
    {
        SendFinishLevel(levelName, levelNumber, levelCount, levelLoop, result, time, progress, LevelType(isBossLevel));
    }
    // The flags are exactly bool, or a text literal would convert to one and pass for a win.
    void SendFinishLevel(const std::string& levelName, int levelNumber, int levelCount, int levelLoop,
                         std::same_as<bool> auto won, float time, float progress, bool isBossLevel)
    {
        // A won boss level passes "win" and true to the overload above, which sends it on as "win"
        // and "boss".
        SendFinishLevel(levelName, levelNumber, levelCount, levelLoop, won ? "win" : "lose", time, progress,
                        isBossLevel);
    }
    void SendRestartLevel(const std::string& levelName, int levelNumber, int levelCount, int levelLoop, float time,
                          float progress, bool isBossLevel);

    void SendVideoAdsAviable(const std::string& type, const std::string& placement, bool isReady);
    /// Revenue paid from now on is put down to this type and placement.
    void SendVideoAdsStarted(const std::string& type, const std::string& placement, bool isShowed);
    void SendVideoAdWatched(const std::string& type, const std::string& placement, bool result, bool isClicked,
                            int levelNumber, const std::string& levelName, int levelCount, int levelLoop,
                            bool isBossLevel);

    void SendShopBuy(const std::string& skinType, const std::string& skinName, const std::string& skinRarity,
                     const std::string& unlockType);
    void SendRouletteOpen();
    void SendRateUs(int grade, int showCount);
    void SendDiscoverProgress(const std::string& discoverableName);

private:
    // Gives the two usual values of level_type; a caller of the text overload of SendFinishLevel
    // can pass another.
    static std::string LevelType(bool isBossLevel) { return isBossLevel ? "boss" : "normal"; }

    void HandleAdsPayment(const std::string& adUnitId, const External::AdInfo& adInfo);
    void SendRevenueEvent(const std::string& rewardType, const std::string& placement, const External::AdInfo& adInfo);
    EventParameters AdvertParameters(const std::string& type, const std::string& placement, const char* result) const;
    void SendToService(const std::string& eventName, const EventParameters& parameters);
    void SendToAppMetrics(const std::string& eventName, const EventParameters& parameters);
    void LogEvent(const std::string& eventName, const EventParameters& parameters) const;

    // Empty until the first SendVideoAdsStarted. It captures this, so a copy of the manager would
    // go on reporting through the original.
    std::function<void(const External::AdInfo&)> _onAdRevenuePaid;
    // Stored by Construct and not owned: the services and the settings must outlive the manager,
    // and no reporting method may run before they are set.
    Services::Analytics::IAnalyticsService* _analyticsService = nullptr;
    External::IAppMetrics* _appMetrics = nullptr;
    External::IAttribution* _attribution = nullptr;
    External::IAdvertMediation* _mediation = nullptr;
    External::IWebClient* _web = nullptr;
    const ConnectivitySettings* _connectivity = nullptr;
    // Governs only the log; events are sent either way.
    bool _debugEnabled = true;
    // Written only by UpdateInternetConnection and read only when advert parameters are built.
    bool _internetReachable = false;
};
