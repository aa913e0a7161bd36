#pragma once

#include "ArcadeIdle/Items/PrefabParameters.h"
#include "ArcadeIdle/Stats/BoostsManager.h"
#include "ArcadeIdle/Units/ICombatTarget.h"
#include "Assets/AssetsManager.h"
#include "Game/Loading/LevelsLoadingManager.h"

namespace Implementations::Arcade
{

/// Bursts a combat target into loot when it dies.
class UnitDeathReward : public Component
{
public:
    static void Describe(Type<UnitDeathReward>& type);
    void Construct(BoostsManager& boostsManager, Assets::AssetsManager& assetsManager,
                   ::Game::Loading::LevelsLoadingManager& loadingManager);

private:
    void Awake() override;
    Task<> DropLoot();
    int TotalAmount() const;
    const CollectablePrefabParameter* Collectable() const;

    Ref<ICombatTarget> _unit;
    Rewards::ItemReward _itemReward; // a unit takes the amount from its stats
    int _itemsAmount = 0;            // about how many pieces drop

    Ref<BoostsManager> _boostsManager;
    Assets::AssetsManager* _assetsManager = nullptr;
};

} // namespace Implementations::Arcade
