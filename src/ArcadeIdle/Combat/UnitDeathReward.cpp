/*
 * Drops a target's reward as item pieces where it stands once its health is at zero. Construct
 * takes the services and has the piece's prefab revoked when the level unloads, and Awake starts
 * watching the health. DropLoot shares out what TotalAmount returns. The check in Describe demands
 * the prefab parameter, since Collectable is used without a null test.
 */
#include "ArcadeIdle/Combat/UnitDeathReward.h"

#include "ArcadeIdle/Stats/LevelledStats.h"
#include "ArcadeIdle/Stats/TemporaryStats.h"
#include "ArcadeIdle/Units/BaseUnitBehaviour.h"

namespace Implementations::Arcade
{

void UnitDeathReward::Describe(Type<UnitDeathReward>& type)
{
    type.Field("_unit", &UnitDeathReward::_unit, Required)
        .Field("_itemReward", &UnitDeathReward::_itemReward, Required)
        .Field("_itemsAmount", &UnitDeathReward::_itemsAmount)
        .Check([](const UnitDeathReward& reward) { return reward.Collectable() != nullptr; },
               "the item of _itemReward has no CollectablePrefabParameter");
}

void UnitDeathReward::Construct(BoostsManager& boostsManager, Assets::AssetsManager& assetsManager,
                                ::Game::Loading::LevelsLoadingManager& loadingManager)
{
    _boostsManager = boostsManager;
    _assetsManager = &assetsManager;
    loadingManager.OnUnload.Subscribe(this, [this] { _assetsManager->RevokeAsset(Collectable()->Prefab()); });
}

void UnitDeathReward::Awake()
{
    _unit->GetHealth().OnHealthChanged.Subscribe(this,
                                                 [this]
                                                 {
                                                     if (_unit->GetHealth().CurrentHealth() <= 0)
                                                         DropLoot();
                                                 });
}

Task<> UnitDeathReward::DropLoot()
{
    int left = TotalAmount();
    // Whole division, but never below one, or the loop would not end. Ten items with
    // `_itemsAmount` 4 make five pieces of 2; three items make three pieces of 1.
    const int perPiece = std::max(_itemsAmount != 0 ? left / _itemsAmount : 0, 1);
    for (; left > 0; left -= perPiece)
    {
        const Ref<CollectableItem> piece = co_await _assetsManager->GetAsset(Collectable()->Prefab());
        piece->GetTransform().SetPosition(GetTransform().Position());
        // The last piece takes what remains: 7 items at 3 a piece drop as 3, 3 and 1.
        piece->Initialize({_itemReward.Data(), std::min(perPiece, left)});
    }
}

int UnitDeathReward::TotalAmount() const
{
    int amount = _itemReward.Amount();
    if (const auto* unit = dynamic_cast<const BaseUnitBehaviour*>(_unit.Get()))
    {
        // For a unit the stat replaces the configured amount, and a unit without the stat drops
        // nothing.
        const auto* stat = unit->Data().GetStat<RewardToDropStat>();
        amount = stat != nullptr ? stat->RewardAmount() : 0;
    }
    // The cast cuts off the fraction, so 5 coins at a multiplier of 1.5 give 7.
    return static_cast<int>(_boostsManager->Multiplier<CoinDropMultiplierStat>() * static_cast<float>(amount));
}

const CollectablePrefabParameter* UnitDeathReward::Collectable() const
{
    return _itemReward.Data()->GetParameter<CollectablePrefabParameter>();
}

} // namespace Implementations::Arcade
