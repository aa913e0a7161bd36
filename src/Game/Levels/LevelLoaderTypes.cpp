/*
 * Carries out the ways of moving to another level as coroutines that wait for a delay and then ask
 * the loading manager for the level. `Load` starts `Run`; in the cycle loaders `Run` also calls
 * the virtual `ShowAdvert`, which is empty until `WithInterstitial` overrides it, so an advert can
 * be added without repeating the transition. The rewarded loader puts its advert in front of the
 * whole sequence.
 */
#include "Game/Levels/LevelLoaderTypes.h"

#include "Game/Levels/RewardedAdvert.h"
#include "Game/UserParameters/UserParametersManager.h"

void DelayedLevelLoader::Describe(Type<DelayedLevelLoader>& type)
{
    type.Base<LevelLoaderType>().Field("_delayMilliseconds", &DelayedLevelLoader::_delayMilliseconds);
}

void LoadSpecificLevel::Describe(Type<LoadSpecificLevel>& type)
{
    type.Base<DelayedLevelLoader>().Field("_level", &LoadSpecificLevel::_level, Required);
}

Task<> LoadSpecificLevel::Run()
{
    co_await WaitForDelay();
    co_await LoadLevel(_level);
}

void CycleLevelLoader::Describe(Type<CycleLevelLoader>& type)
{
    type.Base<DelayedLevelLoader>();
}

Task<> NextLevelLoader::Run()
{
    co_await WaitForDelay();
    co_await ShowAdvert();
    co_await LoadLevel(_levelManager->Config().NextLevel());
}

void ReloadLevelLoader::Describe(Type<ReloadLevelLoader>& type)
{
    type.Base<CycleLevelLoader>().Field("_disableAnalytics", &ReloadLevelLoader::_disableAnalytics);
}

Task<> ReloadLevelLoader::Run()
{
    // The flag is set before the first wait, so a second request during the delay or advert ends
    // here. It is not reset, so one loader object reloads once.
    if (std::exchange(_loadStarted, true))
        co_return;
    if (!_disableAnalytics)
        _levelManager->ReportFinish("restart");
    co_await WaitForDelay();
    co_await ShowAdvert();
    co_await LoadLevel(&_levelManager->Config());
}

template <class Loader>
Task<> WithInterstitial<Loader>::ShowAdvert()
{
    // Checked after the delay, so a purchase made in the meantime already counts.
    if (_userParameters->NoAdsBought())
        co_return;
    // `this->` is needed because the member comes from a base that depends on the template
    // parameter.
    const Game::Levels::LevelManager& level = *this->_levelManager;
    co_await _advertisements->ShowGameplayInterstitial(_placement, level.LevelNumber(), level.Config().AssetName(),
                                                       level.LevelLoopNumber(), level.LevelCount(),
                                                       level.IsBossLevel());
}

// The body of `ShowAdvert` is visible only here, so each loader wrapped with an interstitial needs
// its instantiation here, to match the header's `extern template` lines.
template class WithInterstitial<NextLevelLoader>;
template class WithInterstitial<ReloadLevelLoader>;

void ReloadAndFinishLevelLoader::Describe(Type<ReloadAndFinishLevelLoader>& type)
{
    type.Base<ReloadLevelLoaderInterstitial>().Field("_levelResult", &ReloadAndFinishLevelLoader::_levelResult);
}

void ReloadAndFinishLevelLoader::Load()
{
    // Comes back at the first wait of the reload, so the result below is reported without waiting
    // for the advert or the load.
    ReloadLevelLoaderInterstitial::Load();
    _levelManager->ReportFinish(_levelResult);
}

void NextLevelLoaderRewarded::Describe(Type<NextLevelLoaderRewarded>& type)
{
    type.Base<NextLevelLoader>()
        .Field("OnRewardedWatched", &NextLevelLoaderRewarded::OnRewardedWatched)
        .Field("OnRewardedRejected", &NextLevelLoaderRewarded::OnRewardedRejected)
        .Field("_placement", &NextLevelLoaderRewarded::_placement);
}

Task<> NextLevelLoaderRewarded::Run()
{
    // Without a fully watched advert nothing loads, and a later `Load` can offer it again.
    if (!co_await ShowRewardedAdvert(*_advertisements, _placement, *_levelManager))
    {
        OnRewardedRejected.Invoke();
        co_return;
    }
    OnRewardedWatched.Invoke();
    // Adds the usual delay and the load. `ShowAdvert` is still the empty one for this class, so no
    // interstitial follows the rewarded advert.
    co_await NextLevelLoader::Run();
}
