#pragma once

#include "Advertisements/AdvertisementsManager.h"
#include "Game/Levels/LevelLoader.h"
#include "Game/Levels/LevelManager.h"
#include "Game/Loading/LevelsLoadingManager.h"

class UserParametersManager;

/// A transition that waits for a while before it loads.
class DelayedLevelLoader : public LevelLoaderType
{
public:
    static void Describe(Type<DelayedLevelLoader>& type);
    void Construct(Game::Loading::LevelsLoadingManager& loadingManager) { _loadingManager = &loadingManager; }

    void Load() override { Run(); }

protected:
    virtual Task<> Run() = 0;

    Wait WaitForDelay() const { return DelayRealtime(_delayMilliseconds); }
    Task<> LoadLevel(const Game::Levels::LevelConfig* level) const { return _loadingManager->LoadLevel(level, true); }

private:
    int _delayMilliseconds = 0;
    Game::Loading::LevelsLoadingManager* _loadingManager = nullptr;
};

class LoadSpecificLevel : public DelayedLevelLoader
{
public:
    static void Describe(Type<LoadSpecificLevel>& type);

private:
    Task<> Run() override;

    const Game::Levels::LevelConfig* _level = nullptr;
};

/// A transition out of a level of the cycle.
class CycleLevelLoader : public DelayedLevelLoader
{
public:
    static void Describe(Type<CycleLevelLoader>& type);
    void Construct(Game::Levels::LevelManager& levelManager) { _levelManager = levelManager; }

protected:
    /// Comes between the delay and the load.
    virtual Task<> ShowAdvert() { co_return; }

    Ref<Game::Levels::LevelManager> _levelManager;
};

class NextLevelLoader : public CycleLevelLoader
{
protected:
    Task<> Run() override;
};

/// Runs once, however often it is asked.
class ReloadLevelLoader : public CycleLevelLoader
{
public:
    static void Describe(Type<ReloadLevelLoader>& type);

private:
    Task<> Run() override;

    bool _disableAnalytics = false;
    bool _loadStarted = false;
};

/// Adds an interstitial advert to a transition, unless the player has bought them off.
template <class Loader>
class WithInterstitial : public Loader
{
public:
    static void Describe(Type<WithInterstitial>& type)
    {
        type.template Base<Loader>().Field("_placement", &WithInterstitial::_placement);
    }

    void Construct(Implementations::Advertisements::AdvertisementsManager& advertisements,
                   UserParametersManager& userParameters)
    {
        _advertisements = &advertisements;
        _userParameters = &userParameters;
    }

private:
    Task<> ShowAdvert() override;

    std::string _placement;
    Implementations::Advertisements::AdvertisementsManager* _advertisements = nullptr;
    const UserParametersManager* _userParameters = nullptr;
};

extern template class WithInterstitial<NextLevelLoader>;
extern template class WithInterstitial<ReloadLevelLoader>;

class NextLevelLoaderInterstitial : public WithInterstitial<NextLevelLoader>
{
};

class ReloadLevelLoaderInterstitial : public WithInterstitial<ReloadLevelLoader>
{
};

/// Also reports the attempt with a result of its own.
class ReloadAndFinishLevelLoader : public ReloadLevelLoaderInterstitial
{
public:
    static void Describe(Type<ReloadAndFinishLevelLoader>& type);

    void Load() override;

private:
    std::string _levelResult;
};

/// Moves on only when a rewarded advert was watched to its end.
class NextLevelLoaderRewarded : public NextLevelLoader
{
public:
    static void Describe(Type<NextLevelLoaderRewarded>& type);
    void Construct(Implementations::Advertisements::AdvertisementsManager& advertisements)
    {
        _advertisements = &advertisements;
    }

    ActionList<> OnRewardedWatched;
    ActionList<> OnRewardedRejected;

private:
    Task<> Run() override;

    std::string _placement;
    Implementations::Advertisements::AdvertisementsManager* _advertisements = nullptr;
};
