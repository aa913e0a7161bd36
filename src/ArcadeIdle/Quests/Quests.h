/*
 * Gives every kind of quest the same life: LoadData restores saved progress, Active starts
 * listening to one outside source, and Deactive stops. In between, a kind turns what it hears into
 * OnQuestProgressed and OnQuestComplated. Two kinds count towards a configured amount, while the
 * others go from 0 to 1.
 */
#pragma once

#include "ArcadeIdle/Quests/QuestInstance.h"
#include "Game/Tokens/TokensManager.h"
#include "Inventory/InventoryManager.h"

// The five kinds of quest.
namespace Implementations::Arcade
{

class BaseUnitBehaviour;
class DestroyableObject;
class IStatsAttribute;
class LevelManager;
class PlayerBehaviour;
class UnitData;

/// Counts what is gained while it is active; spending takes nothing off.
class CollectItemsQuest : public QuestInstance
{
public:
    static void Describe(Type<CollectItemsQuest>& type);
    void Construct(Inventory::InventoryManager& inventoryManager);

    int ProgressMax() const override { return _requiredAmount; }
    int ProgressCurrent() const override { return _itemsCollected; }
    void Active() override;
    void Deactive() override;
    void LoadData(std::string_view jsonData) override;
    std::string SaveData() const override;

private:
    void HandleAmountChanged();

    const Inventory::ItemData* _trackedItem = nullptr;
    int _requiredAmount = 0;
    Ref<Inventory::ItemAmountParameter> _itemAmount;
    // The total of gains, which is saved. It can differ from the amount held, as spending does not
    // lower it and earlier stock is not in it.
    int _itemsCollected = 0;
    // The amount at the last look, from which the next change is measured. Not saved: Active takes
    // it afresh, so gains made while the quest is off do not count.
    int _lastAmount = 0;
};

/// Saves nothing: the prop remembers that it is broken.
class DestroyDestroyableQuest : public QuestInstance
{
public:
    static void Describe(Type<DestroyDestroyableQuest>& type);

    int ProgressMax() const override { return 1; }
    int ProgressCurrent() const override;
    void Active() override;
    void Deactive() override;
    void LoadData(std::string_view /*jsonData*/) override {}
    std::string SaveData() const override { return {}; }

private:
    void HandleDestroyed() const;

    Ref<DestroyableObject> _target;
};

/// Has the part of the world that it waits for previewed. Saves nothing: the token remembers.
class DiscoveringQuest : public QuestInstance
{
public:
    static void Describe(Type<DiscoveringQuest>& type);
    void Construct(TokensManager& tokensManager, SignalBus& signalBus);

    int ProgressMax() const override { return 1; }
    int ProgressCurrent() const override { return _discovered ? 1 : 0; }
    void Active() override;
    void Deactive() override;
    void LoadData(std::string_view /*jsonData*/) override {}
    std::string SaveData() const override { return {}; }

private:
    void HandleTokenReceived(TokenReceivedSignal signal);
    void HandleDiscovered();

    const Token* _targetToken = nullptr;
    // False at the start of each session; Active sets it again if the target token is already
    // held.
    bool _discovered = false;
    TokensManager* _tokensManager = nullptr;
    SignalBus* _signalBus = nullptr;
};

// Counts the deaths of one kind of unit while it is active. The count is saved, so kills from an
// earlier session still tell.
class KillEnemiesQuest : public QuestInstance
{
public:
    static void Describe(Type<KillEnemiesQuest>& type);
    void Construct(LevelManager& levelManager);

    int ProgressMax() const override { return _requiredAmount; }
    int ProgressCurrent() const override { return _enemiesKilled; }
    void Active() override;
    void Deactive() override;
    void LoadData(std::string_view jsonData) override;
    std::string SaveData() const override;

private:
    void HandleUnitDied(BaseUnitBehaviour& unit);

    const UnitData* _targetUnit = nullptr;
    int _requiredAmount = 1;
    // Can pass `_requiredAmount`: the quest listens until the frame after its completion, and
    // deaths until then are still added.
    int _enemiesKilled = 0;
    Ref<LevelManager> _levelManager;
};

/// Asks for one upgrade of a stat, and is content with a stat that has none left.
class UpgradePlayerStatQuest : public QuestInstance
{
public:
    static void Describe(Type<UpgradePlayerStatQuest>& type);
    void Construct(PlayerBehaviour& player);

    int ProgressMax() const override { return 1; }
    int ProgressCurrent() const override { return _upgraded ? 1 : 0; }
    void Active() override;
    void Deactive() override;
    void LoadData(std::string_view jsonData) override;
    std::string SaveData() const override;

private:
    void HandleStatUpgraded(IStatsAttribute& stat);
    void HandleUpgraded();

    std::shared_ptr<IStatsAttribute> _targetStat; // only its class matters
    // The level when the quest became active, or 0 if the player lacks the stat; only a higher one
    // counts.
    int _startLevel = 0;
    // Saved, so that an upgrade made before the quest's token was granted still completes it after
    // a reload.
    bool _upgraded = false;
    Ref<PlayerBehaviour> _player;
};

} // namespace Implementations::Arcade
