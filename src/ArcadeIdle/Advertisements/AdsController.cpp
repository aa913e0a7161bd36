/*
 * Decides when an interstitial may appear, from a count of discoveries and one stopwatch.
 * Construct stores the services and subscribes to the discoverables, after which there are two
 * paths to ShowAdvert. HandleDiscovery serves the early phase, while the count is below
 * _discoversRequired, and Update takes over once it is reached. ShowAdvert resets the stopwatch
 * for both, so an advert from one path also holds back the other.
 */
#include "ArcadeIdle/Advertisements/AdsController.h"

#include "Analytics/AnalyticsManager.h"
#include "Engine/Scene/Scene.h"
#include "Game/InputService/InputManager.h"
#include "Game/UserParameters/UserParametersManager.h"

namespace Implementations::Arcade::Advertisements
{

void AdsController::Describe(Type<AdsController>& type)
{
    type.Field("_adsFirstDelay", &AdsController::_adsFirstDelay)
        .Field("_discoversRequired", &AdsController::_discoversRequired)
        .Field("_adsSecondDelay", &AdsController::_adsSecondDelay)
        .Field("_discoverables", &AdsController::_discoverables);
}

void AdsController::Construct(Implementations::Advertisements::AdvertisementsManager& advertisementsManager,
                              AnalyticsManager& analyticsManager, PlayerBehaviour& player, InputManager& inputManager,
                              LevelManager& levelManager, UserParametersManager& userParameters)
{
    _advertisementsManager = &advertisementsManager;
    _analyticsManager = &analyticsManager;
    _player = player;
    _inputManager = &inputManager;
    _levelManager = levelManager;
    _userParameters = &userParameters;

    // A list filled in content is kept as it is; the search is only the fallback, and it takes in
    // inactive objects too.
    if (_discoverables.empty())
        FindDiscoverables();
    for (const Ref<ComplexDiscoverable>& discoverable : _discoverables)
        discoverable->OnDiscovered.Subscribe(this, &AdsController::HandleDiscovery);
}

void AdsController::Update()
{
    _stopWatch.Tick(Time::Delta());
    const bool isDue =
        _discoveredObjects >= _discoversRequired && _stopWatch.Check(static_cast<float>(_adsSecondDelay));
    // The combat test comes last because it may walk through all units, and the cheaper conditions
    // spare that on most frames.
    if (isDue && !_userParameters->NoAdsBought() && IsPlayerIdle() && !IsPlayerInCombat())
        ShowAdvert();
}

void AdsController::FindDiscoverables()
{
    const auto found =
        GetGameObject().GetScene().Root().GetComponentsInChildren<ComplexDiscoverable>(Inactive::Include);
    _discoverables.assign(found.begin(), found.end());
}

void AdsController::HandleDiscovery(const IDiscoverable& discoverable)
{
    // Counts before the early return, so discoveries made while the level is still initializing
    // also move the count towards _discoversRequired.
    ++_discoveredObjects;
    if (_userParameters->NoAdsBought() || !_levelManager->Initialized())
        return;
    if (const Token* token = discoverable.DiscoverToken())
        _analyticsManager->SendDiscoverProgress(token->Name());
    // With _discoversRequired at 3, discoveries 1 and 2 may bring an advert here; the third does
    // not, and leaves the choice to Update.
    if (_discoveredObjects < _discoversRequired && _stopWatch.Check(static_cast<float>(_adsFirstDelay)))
        ShowAdvert();
}

bool AdsController::IsPlayerIdle() const
{
    constexpr float StillStick = 0.1f;
    // A finger resting on the stick still counts as idle: an axis of (0.05, 0.05) has a length of
    // about 0.07.
    return !_inputManager->GetTouchHold() || glm::length(_inputManager->Axis()) <= StillStick;
}

bool AdsController::IsPlayerInCombat() const
{
    const auto huntsPlayer = [this](const Ref<BaseUnitBehaviour>& unit) { return unit->Target() == _player.Get(); };
    return _player->TargetExtist() || std::ranges::any_of(_levelManager->GetAllUnits(), huntsPlayer);
}

void AdsController::ShowAdvert()
{
    _stopWatch.Reset();
    _advertisementsManager->ShowInterstitialForced("arcade_gameplay", 0, _levelManager->Config().AssetName(), 0,
                                                   _levelManager->LevelCount(), false);
}

} // namespace Implementations::Arcade::Advertisements
