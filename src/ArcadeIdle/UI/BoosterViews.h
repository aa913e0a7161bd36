#pragma once

#include "ArcadeIdle/Advertisements/RewardedAdsProvider.h"
#include "ArcadeIdle/Stats/BoostsManager.h"
#include "ArcadeIdle/Stats/StatsConfig.h"
#include "Assets/AssetsManager.h"
#include "Engine/UI/Image.h"

namespace Implementations::Arcade::UI
{

/// A button that trades an advert for a boost, unless that is in force already.
class RewardedBoosterView : public Component
{
public:
    static void Describe(Type<RewardedBoosterView>& type);
    void Construct(BoostsManager& boostsManager) { _boostsManager = boostsManager; }

    Task<> GetBooster();

private:
    std::shared_ptr<IStatsAttribute> _boost;
    Ref<RewardedAdsProvider> _adsProvider;
    Ref<BoostsManager> _boostsManager;
};

/// The timer of one boost. It hands itself back when the boost ends.
class BoosterCoolDownView : public Assets::AssetInstance<>
{
public:
    static void Describe(Type<BoosterCoolDownView>& type);

    void Initialize(const TemproraryBoost& boost, const Sprite* icon);
    void Release() { GetGameObject().SetActive(false); }

private:
    void Update() override;
    void OnDisable() override { ReleaseInstance(); }

    Ref<Image> _fillBack;
    Ref<Image> _icon;
    std::optional<TemproraryBoost> _boost;
};

/// Lists a timer for each boost in force.
class ActiveBoostersView : public Component
{
public:
    static void Describe(Type<ActiveBoostersView>& type);
    void Construct(BoostsManager& boostsManager, Assets::AssetsManager& assetsManager, StatsConfig& statsConfig);

private:
    void OnDisable() override { _assetsManager->RevokeAsset(_boosterPrefab); }

    Task<> AddTimer(TemproraryBoost boost);

    Assets::AddressableInstantiateContract<BoosterCoolDownView> _boosterPrefab;
    Assets::AssetsManager* _assetsManager = nullptr;
    const StatsConfig* _statsConfig = nullptr;
};

} // namespace Implementations::Arcade::UI
