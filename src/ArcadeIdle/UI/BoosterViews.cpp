/*
 * Gives boosts in exchange for adverts and shows a timer with an icon for a boost that starts.
 * GetBooster adds the boost to the manager, whose event makes ActiveBoostersView load a timer and
 * fill it in. The timer then counts by its own copy of the boost and switches itself off at the
 * end, so it needs no removal event.
 */
#include "ArcadeIdle/UI/BoosterViews.h"

#include "Inventory/ItemParameters.h"

namespace Implementations::Arcade::UI
{

void RewardedBoosterView::Describe(Type<RewardedBoosterView>& type)
{
    type.Field("_boost", &RewardedBoosterView::_boost, Required)
        .Field("_adsProvider", &RewardedBoosterView::_adsProvider, Required)
        .Action("GetBooster", &RewardedBoosterView::GetBooster);
}

Task<> RewardedBoosterView::GetBooster()
{
    // Checked before the advert, so that none is watched for a boost already running. AddBooster
    // checks again, as one may have started during the wait.
    if (const IStatsAttribute& stat = *_boost; _boostsManager->GetBoost(typeid(stat)) != nullptr)
        co_return;
    if (co_await _adsProvider->TryGetReward())
        _boostsManager->AddBooster(_boost);
}

void BoosterCoolDownView::Describe(Type<BoosterCoolDownView>& type)
{
    type.Field("_fillBack", &BoosterCoolDownView::_fillBack, Required)
        .Field("_icon", &BoosterCoolDownView::_icon, Required);
}

void BoosterCoolDownView::Initialize(const TemproraryBoost& boost, const Sprite* icon)
{
    _boost = boost;
    _icon->SetSprite(icon);
}

void BoosterCoolDownView::Update()
{
    if (!_boost)
        return;
    // Runs from 1 down to 0: with a cool-down of 10 and 4 seconds passed, it is 0.6.
    _fillBack->SetFillAmount(InverseLerp(_boost->CoolDown(), 0, _boost->TimePassed()));
    if (_boost->IsDone())
    {
        _boost.reset();
        Release();
    }
}

void ActiveBoostersView::Describe(Type<ActiveBoostersView>& type)
{
    type.Field("_boosterPrefab", &ActiveBoostersView::_boosterPrefab, Required);
}

void ActiveBoostersView::Construct(BoostsManager& boostsManager, Assets::AssetsManager& assetsManager,
                                   StatsConfig& statsConfig)
{
    _assetsManager = &assetsManager;
    _statsConfig = &statsConfig;
    boostsManager.OnBoostAdded.Subscribe(this, &ActiveBoostersView::AddTimer);
}

// The boost comes by value, because the event's argument may be gone before the load is done. The
// copy keeps the start time, so loading does not lengthen the timer.
Task<> ActiveBoostersView::AddTimer(TemproraryBoost boost)
{
    const Ref<BoosterCoolDownView> timer = co_await _assetsManager->GetAsset(_boosterPrefab);
    const StatData* data = _statsConfig->GetStatByID(boost.Stat().ID());
    const auto* icon = data != nullptr ? data->GetParameter<Inventory::DefaultIconParameter>() : nullptr;
    timer->Initialize(boost, icon != nullptr ? icon->Icon() : nullptr);
}

} // namespace Implementations::Arcade::UI
