#pragma once

#include "Advertisements/AdUnits.h"

class AnalyticsManager;

namespace Implementations::Advertisements
{

/// The game's way to adverts: each flow checks, reports to analytics, shows, and answers whether it succeeded.
class AdvertisementsManager : public Object, public AdUnits
{
public:
    static void Describe(Type<AdvertisementsManager>& type);
    void Construct(Services::Advertisements::IAdvertisementsService& service, AnalyticsManager& analytics,
                   External::IAdvertMediation& mediation);

    /// False at once, and unreported, while the cool-down runs.
    Task<bool> ShowGameplayInterstitial(std::string placement, int levelNumber, std::string levelName, int levelLoop,
                                        int levelCount, bool isBossLevel);
    Task<bool> ShowInterstitialForced(std::string placement, int levelNumber, std::string levelName, int levelLoop,
                                      int levelCount, bool isBossLevel);
    /// True only when the reward was granted.
    Task<bool> ShowRewarded(std::string placement, int levelNumber, std::string levelName, int levelLoop,
                            int levelCount, bool isBossLevel);

    bool InterstitialReady() const { return _gameplayInterstitialReady; }
    /// Starts the cool-down afresh. It counts game time.
    Task<> StartInterstitialWatch();

private:
    struct Occasion
    {
        std::string placement;
        int levelNumber;
        std::string levelName;
        int levelLoop;
        int levelCount;
        bool isBossLevel;
    };

    Task<bool> Show(AdvertisementsTypes type, Occasion occasion);
    void OnHidden();

    float _interstitialCoolDown = 40; ///< Seconds.

    Services::Advertisements::IAdvertisementsService* _service = nullptr;
    AnalyticsManager* _analytics = nullptr;
    External::IAdvertMediation* _mediation = nullptr;
    CancellationSource _cancellationSource;
    bool _gameplayInterstitialReady = false;
    bool _adsShowedSuccessfully = false;
    /// Each running flow listens to it, so one that is refused takes no click from one that shows.
    Event<AdvertisementsTypes> OnAdsClicked;
};

} // namespace Implementations::Advertisements
