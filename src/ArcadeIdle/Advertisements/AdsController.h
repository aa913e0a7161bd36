#pragma once

#include "Advertisements/AdvertisementsManager.h"
#include "ArcadeIdle/Level/LevelManager.h"
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"
#include "ArcadeIdle/WorldDiscovering/ComplexDiscoverable.h"

class UserParametersManager;

namespace Implementations::Arcade::Advertisements
{

/// Paces the island's interstitials: at first one may follow a discovery, and later they come in quiet moments.
class AdsController : public Component
{
public:
    static void Describe(Type<AdsController>& type);
    void Construct(Implementations::Advertisements::AdvertisementsManager& advertisementsManager,
                   AnalyticsManager& analyticsManager, PlayerBehaviour& player, InputManager& inputManager,
                   LevelManager& levelManager, UserParametersManager& userParameters);

private:
    void Update() override;

    void FindDiscoverables();
    void HandleDiscovery(const IDiscoverable& discoverable);
    bool IsPlayerIdle() const;
    bool IsPlayerInCombat() const;
    void ShowAdvert();

    int _adsFirstDelay = 0;                               // the least seconds between adverts while discoveries are few
    int _discoversRequired = 0;                           // from this many on, the timer decides
    int _adsSecondDelay = 0;                              // and these are the least seconds
    std::vector<Ref<ComplexDiscoverable>> _discoverables; // when none is listed, all of the scene

    Implementations::Advertisements::AdvertisementsManager* _advertisementsManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    UserParametersManager* _userParameters = nullptr;
    Ref<PlayerBehaviour> _player;
    InputManager* _inputManager = nullptr;
    Ref<LevelManager> _levelManager;

    StopWatch _stopWatch{0, true};
    int _discoveredObjects = 0;
};

} // namespace Implementations::Arcade::Advertisements
