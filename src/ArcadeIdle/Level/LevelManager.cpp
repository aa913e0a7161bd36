/*
 * Keeps the running state of a visit to the level: its units, its discoverables, the play timer
 * and the autosave. Construct counts the start, reports it and grants the one-time entry reward.
 * Units and discoverables register themselves or are registered by others, and their events are
 * passed on through relay handlers. RestoreDiscoveries replays what the held tokens say was found
 * and then announces that the level is ready.
 */
#include "ArcadeIdle/Level/LevelManager.h"

#include "Analytics/AnalyticsManager.h"
#include "ArcadeIdle/Units/BaseUnitBehaviour.h"
#include "Engine/Core/Application.h"
#include "Engine/Storage/Preferences.h"
#include "SaveSystem/PreferenceKeys.h"

namespace Implementations::Arcade
{

void LevelManager::Describe(Type<LevelManager>& type)
{
    type.Name("ArcadeLevelManager")
        .Field("_levelConfig", &LevelManager::_levelConfig, Required)
        .Field("_startReward", &LevelManager::_startReward, Required);
}

void LevelManager::Construct(TokensManager& tokensManager, ::Game::SaveSystem::GameManager& gameManager,
                             ::Game::Levels::LevelDataManager& levelDataManager, AnalyticsManager& analyticsManager,
                             Inventory::StoreManager& storeManager)
{
    // Stored before the calls below, because LevelCount and SaveAllData are members that may rely
    // on them.
    _tokensManager = &tokensManager;
    _gameManager = &gameManager;
    _levelDataManager = &levelDataManager;

    levelDataManager.IncreaseStartsCount();
    analyticsManager.StartLevel(_levelConfig->AssetName(), 0, LevelCount(), 0, false);
    GrantEntryReward(storeManager);
}

void LevelManager::RegisterUnit(BaseUnitBehaviour& unit)
{
    _units.emplace_back(unit);
    unit.OnDied.Subscribe(this, &LevelManager::RelayDeath);
}

void LevelManager::UnregisterUnit(BaseUnitBehaviour& unit)
{
    // Found by address; a unit that is not in the list is left alone.
    if (const auto found = std::find(_units.begin(), _units.end(), &unit); found != _units.end())
        _units.erase(found);
    unit.OnDied.Unsubscribe(this, &LevelManager::RelayDeath);
}

void LevelManager::RegisterDiscoverable(IDiscoverable& discoverable)
{
    _discoverables.emplace_back(discoverable);
    discoverable.OnDiscovered.Subscribe(this, &LevelManager::RelayDiscovery);
}

void LevelManager::Update()
{
    constexpr float AutosaveSeconds = 60;

    // Unscaled time keeps both timers running while the game's time scale is slowed or zero.
    _timer.Tick(Time::UnscaledDelta());
    _saveTimer.Tick(Time::UnscaledDelta());
    if (_saveTimer.Check(AutosaveSeconds))
    {
        SaveAllData();
        _saveTimer.Reset();
    }
}

void LevelManager::GrantEntryReward(Inventory::StoreManager& storeManager) const
{
    using ::Game::SaveSystem::PreferenceKeys::AIModeEnterReward;

    // The stored flag is 0 until the first grant, so later visits return early. Saving right after
    // keeps the reward and the flag close together.
    auto& preferences = GetSystem<Preferences>();
    if (preferences.GetInt(AIModeEnterReward) != 0)
        return;
    storeManager.TryReceiveReward(_startReward);
    preferences.SetInt(AIModeEnterReward, 1);
    SaveAllData();
}

Task<> LevelManager::RestoreDiscoveries()
{
    // The frame's wait gives discoverables that start up alongside this one time to register.
    co_await NextFrame();
    // A copy, because a discovery may bring more discoverables into the world.
    for (const Ref<IDiscoverable>& discoverable : std::vector(_discoverables))
    {
        // Covers both a discoverable destroyed since it registered and one that has no token;
        // neither is restored.
        const Token* token = discoverable ? discoverable->DiscoverToken() : nullptr;
        if (token != nullptr && _tokensManager->CheckToken(token->ID()))
            discoverable->Discover();
    }
    // Set before the event, so listeners already see the level as initialized.
    _initialized = true;
    OnInitialized.Invoke();
}

} // namespace Implementations::Arcade
