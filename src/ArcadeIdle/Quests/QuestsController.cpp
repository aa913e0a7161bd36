/*
 * Runs the quest chain as a loop: Start loads the progress, PickQuest activates the first quest
 * whose token is missing, and FinishQuest grants that token and picks again. A quest with a reward
 * pauses in between until GetReward is called. `_isCompleted` and `_isClaimed` let each step
 * happen once per quest, and PickQuest clears them. The token must be granted before the next
 * pick, or the same quest would be chosen again.
 */
#include "ArcadeIdle/Quests/QuestsController.h"

#include "ArcadeIdle/Saving/ISaveableJSON.h"

namespace Implementations::Arcade
{

void QuestsController::Describe(Type<QuestsController>& type)
{
    type.Field("_config", &QuestsController::_config, Required)
        .Field("_questInstances", &QuestsController::_questInstances);
}

void QuestsController::Construct(TokensManager& tokensManager, ::Game::SaveSystem::SaveManager& saveManager,
                                 ::Game::SaveSystem::GameManager& gameManager, Inventory::StoreManager& storeManager)
{
    _tokensManager = &tokensManager;
    _saveManager = &saveManager;
    _gameManager = &gameManager;
    _storeManager = &storeManager;
}

Task<> QuestsController::GetReward()
{
    // The order of the tests matters: the first holds only while there is an active quest, and
    // `_isClaimed` is set only when the others pass. A second call during the wait below then
    // stops here.
    if (!_requireReceiveReward || _activeQuest->Reward() == nullptr || std::exchange(_isClaimed, true))
        co_return;
    co_await _storeManager->TryReceiveReward(*_activeQuest->Reward());
    FinishQuest();
}

void QuestsController::RegisterQuest(QuestInstance& quest)
{
    // A quest may be in the content's list already. A new one goes to the end and so comes last in
    // the chain.
    if (std::ranges::find(_questInstances, Ref(quest)) == _questInstances.end())
        _questInstances.emplace_back(quest);
}

void QuestsController::Start()
{
    LoadProgress();
    PickQuest();
}

void QuestsController::LoadProgress() const
{
    OrderedMap<std::string, std::string> questsData;
    const auto read = [&](const Json& record)
    {
        // Filled aside, so `questsData` changes only once every entry has been read.
        OrderedMap<std::string, std::string> entries;
        for (const auto& [id, text] : record["questsData"].Members())
            entries[id] = text.AsText();
        questsData = std::move(entries);
    };
    LoadRecord(_config->ID(), _saveManager->LoadKeyData(_config->ID()), read);

    for (const Ref<QuestInstance>& quest : _questInstances)
    {
        if (const std::string* text = questsData.Find(quest->ID()))
            quest->LoadData(*text);
    }
}

void QuestsController::SaveProgress() const
{
    Json questsData = Json::Object();
    for (const Ref<QuestInstance>& quest : _questInstances)
        questsData.Set(quest->ID(), quest->SaveData());
    _saveManager->SaveKeyData(_config->ID(), Json::Object({{"questsData", questsData}}).ToText());
}

void QuestsController::PickQuest()
{
    const auto next = std::ranges::find_if(_questInstances, [this](const Ref<QuestInstance>& quest)
                                           { return !_tokensManager->CheckToken(quest->ID()); });
    if (next == _questInstances.end())
        return;
    _activeQuest = *next;
    _isCompleted = false;
    _isClaimed = false;
    // Subscribed before Active, which may complete the quest at once. As completion waits a frame,
    // OnQuestStarted still comes before OnQuestCompleted.
    _activeQuest->OnQuestComplated.Subscribe(this, &QuestsController::HandleQuestCompleted);
    _activeQuest->OnQuestProgressed.Subscribe(this, &QuestsController::SaveProgress);
    _activeQuest->Active();
    OnQuestStarted.Invoke();
}

Task<> QuestsController::HandleQuestCompleted()
{
    if (std::exchange(_isCompleted, true))
        co_return;
    // Some kinds report their last progress after their completion.
    co_await NextFrame();

    const bool hasReward = _activeQuest->Reward() != nullptr;
    _requireReceiveReward = true;
    _activeQuest->OnQuestComplated.Unsubscribe(this);
    _activeQuest->OnQuestProgressed.Unsubscribe(this);
    _activeQuest->Deactive();
    OnQuestCompleted.Invoke();
    // This may already activate the next quest, so the code after it must not take `_activeQuest`
    // for the finished one.
    if (!hasReward)
        FinishQuest();
    _gameManager->SaveAllData();
}

void QuestsController::FinishQuest()
{
    _tokensManager->AddToken(_activeQuest->ReferencedToken());
    _activeQuest = nullptr;
    _requireReceiveReward = false;
    _gameManager->SaveAllData();
    PickQuest();
}

} // namespace Implementations::Arcade
