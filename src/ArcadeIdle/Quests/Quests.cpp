/*
 * Turns changes in the inventory, props, tokens, units and stats into quest progress and
 * completion. Active subscribes, and most kinds also check the present state there, since what
 * they wait for may already have happened; Deactive drops the subscription. Handlers may report
 * completion before progress, or more than once: QuestsController ignores repeats and keeps
 * listening until the next frame, so the last progress is still saved. LoadData has to run before
 * Active, which builds on the loaded state.
 */
#include "ArcadeIdle/Quests/Quests.h"

#include "ArcadeIdle/Combat/DestroyableObject.h"
#include "ArcadeIdle/Level/LevelManager.h"
#include "ArcadeIdle/Stats/LevelledStats.h"
#include "ArcadeIdle/Stats/StatsManager.h"
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"
#include "ArcadeIdle/Units/UnitData.h"

namespace Implementations::Arcade
{

namespace
{

// With a maximum of 5, level 4 is the last (4 + 1 >= 5) and level 3 is not. A stat that is not a
// LevelledStat<float> is never taken to be at its last level.
bool IsAtLastLevel(const IStatsAttribute& stat)
{
    const auto* levelled = dynamic_cast<const LevelledStat<float>*>(&stat);
    return levelled != nullptr && levelled->Level() + 1 >= levelled->GetMaxLevel();
}

} // namespace

void CollectItemsQuest::Describe(Type<CollectItemsQuest>& type)
{
    type.Base<QuestInstance>()
        .Field("_trackedItem", &CollectItemsQuest::_trackedItem, Required)
        .Field("_requiredAmount", &CollectItemsQuest::_requiredAmount);
}

void CollectItemsQuest::Construct(Inventory::InventoryManager& inventoryManager)
{
    if (const Inventory::Item* item = inventoryManager.GetItem(_trackedItem->ID(), true))
        _itemAmount = item->AmountParameter();
    // The clamp in HandleAmountChanged needs an upper bound that is not below 0.
    _requiredAmount = std::max(_requiredAmount, 0);
}

void CollectItemsQuest::Active()
{
    _itemAmount->OnChanged.Subscribe(this, &CollectItemsQuest::HandleAmountChanged);
    // The stock already held is the baseline and not progress: with 20 in hand, only what comes on
    // top counts.
    _lastAmount = _itemAmount->Amount();
}

void CollectItemsQuest::Deactive()
{
    _itemAmount->OnChanged.Unsubscribe(this);
}

void CollectItemsQuest::LoadData(std::string_view jsonData)
{
    LoadRecord(ID(), jsonData, [this](const Json& record) { _itemsCollected = record["itemsCollected"].AsInt(); });
}

std::string CollectItemsQuest::SaveData() const
{
    return Json::Object({{"itemsCollected", _itemsCollected}}).ToText();
}

void CollectItemsQuest::HandleAmountChanged()
{
    // Worked in 64 bits so that neither the difference nor the sum below can overflow. With 7 of
    // 10 collected, a change from 20 to 25 is a rise of 5, and 12 is clamped to 10.
    const int64_t rise = int64_t{_itemAmount->Amount()} - _lastAmount;
    // Updated on a loss too: after a drop from 25 to 22, a return to 24 counts as 2 gained.
    _lastAmount = _itemAmount->Amount();
    if (rise <= 0)
        return;
    _itemsCollected = static_cast<int>(std::clamp<int64_t>(_itemsCollected + rise, 0, _requiredAmount));
    OnQuestProgressed.Invoke();
    if (_itemsCollected >= _requiredAmount)
        Complete();
}

void DestroyDestroyableQuest::Describe(Type<DestroyDestroyableQuest>& type)
{
    type.Base<QuestInstance>().Field("_target", &DestroyDestroyableQuest::_target, Required);
}

int DestroyDestroyableQuest::ProgressCurrent() const
{
    return _target->Destroyed() ? 1 : 0;
}

void DestroyDestroyableQuest::Active()
{
    _target->OnDestroyed.Subscribe(this, &DestroyDestroyableQuest::HandleDestroyed);
    // The prop may have been broken before this quest's turn came, and waiting for the event alone
    // could then leave the chain stuck.
    if (_target->Destroyed())
        HandleDestroyed();
}

void DestroyDestroyableQuest::Deactive()
{
    _target->OnDestroyed.Unsubscribe(this);
}

void DestroyDestroyableQuest::HandleDestroyed() const
{
    Complete();
    OnQuestProgressed.Invoke();
}

void DiscoveringQuest::Describe(Type<DiscoveringQuest>& type)
{
    type.Base<QuestInstance>().Field("_targetToken", &DiscoveringQuest::_targetToken, Required);
}

void DiscoveringQuest::Construct(TokensManager& tokensManager, SignalBus& signalBus)
{
    _tokensManager = &tokensManager;
    _signalBus = &signalBus;
}

void DiscoveringQuest::Active()
{
    _signalBus->On<TokenReceivedSignal>().Subscribe(this, &DiscoveringQuest::HandleTokenReceived);
    // Sent even if the token is already held: completion then leads to Deactive a frame later, so
    // each show is paired with a hide.
    _signalBus->Fire(PreviewIslandShowSignal{_targetToken});
    if (_tokensManager->CheckToken(_targetToken->ID()))
        HandleDiscovered();
}

void DiscoveringQuest::Deactive()
{
    _signalBus->On<TokenReceivedSignal>().Unsubscribe(this);
    _signalBus->Fire(PreviewIslandHideSignal{_targetToken});
}

void DiscoveringQuest::HandleTokenReceived(TokenReceivedSignal signal)
{
    if (signal.token == _targetToken)
        HandleDiscovered();
}

void DiscoveringQuest::HandleDiscovered()
{
    _discovered = true;
    OnQuestProgressed.Invoke();
    Complete();
}

void KillEnemiesQuest::Describe(Type<KillEnemiesQuest>& type)
{
    type.Base<QuestInstance>()
        .Field("_targetUnit", &KillEnemiesQuest::_targetUnit, Required)
        .Field("_requiredAmount", &KillEnemiesQuest::_requiredAmount);
}

void KillEnemiesQuest::Construct(LevelManager& levelManager)
{
    _levelManager = levelManager;
}

void KillEnemiesQuest::Active()
{
    _levelManager->OnUnitDied.Subscribe(this, &KillEnemiesQuest::HandleUnitDied);
    // The loaded count may already meet the goal, and then no further death is needed.
    if (_enemiesKilled >= _requiredAmount)
        Complete();
}

void KillEnemiesQuest::Deactive()
{
    _levelManager->OnUnitDied.Unsubscribe(this);
}

void KillEnemiesQuest::LoadData(std::string_view jsonData)
{
    LoadRecord(ID(), jsonData, [this](const Json& record) { _enemiesKilled = record["enemiesKilled"].AsInt(); });
}

std::string KillEnemiesQuest::SaveData() const
{
    return Json::Object({{"enemiesKilled", _enemiesKilled}}).ToText();
}

void KillEnemiesQuest::HandleUnitDied(BaseUnitBehaviour& unit)
{
    // Compares the address of the data, so every unit that shares this UnitData counts.
    if (&unit.Data() != _targetUnit)
        return;
    // With 3 required, the third kill completes the quest; the progress event after it then has
    // the count of 3 saved.
    if (++_enemiesKilled >= _requiredAmount)
        Complete();
    OnQuestProgressed.Invoke();
}

void UpgradePlayerStatQuest::Describe(Type<UpgradePlayerStatQuest>& type)
{
    type.Base<QuestInstance>().Field("_targetStat", &UpgradePlayerStatQuest::_targetStat, Required);
}

void UpgradePlayerStatQuest::Construct(PlayerBehaviour& player)
{
    _player = player;
}

void UpgradePlayerStatQuest::Active()
{
    const IStatsAttribute& wanted = *_targetStat;
    // Taken through a reference, typeid gives the stat's actual class, which is the key for the
    // lookup.
    const IStatsAttribute* stat = _player->Stats().GetStat(typeid(wanted));
    // An upgrade saved earlier, or a stat with no level left, completes the quest at once. The
    // controller calls Deactive only a frame later, so the subscription below is in place by then
    // and gets removed.
    if (_upgraded)
        HandleUpgraded();
    else if (stat != nullptr && IsAtLastLevel(*stat))
        Complete();
    _player->Stats().OnStatUpgraded.Subscribe(this, &UpgradePlayerStatQuest::HandleStatUpgraded);
    _startLevel = stat != nullptr ? stat->Level() : 0;
}

void UpgradePlayerStatQuest::Deactive()
{
    _player->Stats().OnStatUpgraded.Unsubscribe(this);
}

void UpgradePlayerStatQuest::LoadData(std::string_view jsonData)
{
    LoadRecord(ID(), jsonData, [this](const Json& record) { _upgraded = record["upgraded"].AsBool(); });
}

std::string UpgradePlayerStatQuest::SaveData() const
{
    return Json::Object({{"upgraded", _upgraded}}).ToText();
}

void UpgradePlayerStatQuest::HandleStatUpgraded(IStatsAttribute& stat)
{
    const IStatsAttribute& wanted = *_targetStat;
    // From a start level of 2, reaching 3 passes; an event that leaves the level at 2 does not.
    if (typeid(stat) == typeid(wanted) && stat.Level() > _startLevel)
        HandleUpgraded();
}

void UpgradePlayerStatQuest::HandleUpgraded()
{
    // Set before the events, because the save that OnQuestProgressed triggers must already contain
    // it.
    _upgraded = true;
    Complete();
    OnQuestProgressed.Invoke();
}

} // namespace Implementations::Arcade
