#pragma once

#include "ArcadeIdle/Level/IDiscoverable.h"
#include "Game/Levels/LevelConfig.h"
#include "Game/Levels/LevelDataManager.h"
#include "Game/Store/StoreManager.h"
#include "Game/Tokens/TokensManager.h"
#include "Game/Tools/Timers.h"
#include "Rewards/Rewards.h"

namespace Implementations::Arcade
{

class BaseUnitBehaviour;

/// The island's level controller: it restores the discoveries, relays deaths and discoveries, and saves now and then.
class LevelManager : public Component
{
public:
    static void Describe(Type<LevelManager>& type);
    void Construct(TokensManager& tokensManager, ::Game::SaveSystem::GameManager& gameManager,
                   ::Game::Levels::LevelDataManager& levelDataManager, AnalyticsManager& analyticsManager,
                   Inventory::StoreManager& storeManager);

    void RegisterUnit(BaseUnitBehaviour& unit);
    void UnregisterUnit(BaseUnitBehaviour& unit);
    /// One that registers after the first frame is not restored.
    void RegisterDiscoverable(IDiscoverable& discoverable);
    const std::vector<Ref<BaseUnitBehaviour>>& GetAllUnits() const { return _units; }
    void SaveAllData() const { _gameManager->SaveAllData(); }

    const ::Game::Levels::LevelConfig& Config() const { return *_levelConfig; }
    /// The level starts of both modes.
    int LevelCount() const { return _levelDataManager->LevelsStartsCount(); }
    bool Initialized() const { return _initialized; }
    /// In real seconds.
    float PlayTime() const { return _timer.Time; }

    /// Raised once, when the saved discoveries have been restored.
    Event<> OnInitialized;
    Event<IDiscoverable&> OnDiscovered;
    Event<BaseUnitBehaviour&> OnUnitDied;

private:
    void Awake() override { RestoreDiscoveries(); }
    void Update() override;

    void GrantEntryReward(Inventory::StoreManager& storeManager) const;
    Task<> RestoreDiscoveries();
    void RelayDeath(BaseUnitBehaviour& unit) const { OnUnitDied.Invoke(unit); }
    void RelayDiscovery(IDiscoverable& discoverable) const { OnDiscovered.Invoke(discoverable); }

    const ::Game::Levels::LevelConfig* _levelConfig = nullptr;
    Rewards::ItemReward _startReward;

    TokensManager* _tokensManager = nullptr;
    ::Game::Levels::LevelDataManager* _levelDataManager = nullptr;
    ::Game::SaveSystem::GameManager* _gameManager = nullptr;

    std::vector<Ref<IDiscoverable>> _discoverables;
    std::vector<Ref<BaseUnitBehaviour>> _units;
    bool _initialized = false;
    StopWatch _timer{0, true};
    StopWatch _saveTimer{0, true};
};

} // namespace Implementations::Arcade
