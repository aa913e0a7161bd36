#pragma once

#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"
#include "Engine/UI/Text.h"
#include "Game/Store/StoreManager.h"

namespace Implementations::Arcade::UI
{

/// Sells the next level of one of the hero's stats.
class StatUpgradeView : public Component
{
public:
    static void Describe(Type<StatUpgradeView>& type);
    void Construct(PlayerBehaviour& player, Inventory::StoreManager& storeManager,
                   ::Game::SaveSystem::GameManager& gameManager);

    Task<> UpgradeStat();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh() const;
    const IStatsAttribute& Stat() const;
    int Price() const { return _startPrice + Stat().Level() * _pricePerLevel; }

    std::shared_ptr<IStatsAttribute> _statType; // only its class matters
    const Inventory::ItemData* _currency = nullptr;
    int _startPrice = 0;
    int _pricePerLevel = 0;
    Ref<Text> _levelText;
    Ref<Text> _statsText; // authored with "<p>" for the present value and "<l>" for the next
    Ref<Text> _priceText;
    Ref<GameObject> _upgradeButton;

    Ref<PlayerBehaviour> _player;
    Inventory::StoreManager* _storeManager = nullptr;
    ::Game::SaveSystem::GameManager* _gameManager = nullptr;
    std::string _startStatsText;
};

} // namespace Implementations::Arcade::UI
