#pragma once

#include "ArcadeIdle/Quests/QuestInstance.h"
#include "Game/Store/StoreManager.h"
#include "Game/Tokens/TokensManager.h"

namespace Implementations::Arcade
{

/// Leads through the chain: the active quest is the first whose token is not held yet.
class QuestsController : public Component
{
public:
    static void Describe(Type<QuestsController>& type);
    void Construct(TokensManager& tokensManager, ::Game::SaveSystem::SaveManager& saveManager,
                   ::Game::SaveSystem::GameManager& gameManager, Inventory::StoreManager& storeManager);

    const QuestsConfig& Config() const { return *_config; }
    /// Null before the first frame and at the end of the chain.
    QuestInstance* ActiveQuest() const { return _activeQuest.Get(); }
    /// The active quest is done, and waits for `GetReward`.
    bool RewardRequired() const { return _requireReceiveReward; }

    /// Pays the finished quest and starts the next. Does nothing unless a reward is waiting.
    Task<> GetReward();
    void RegisterQuest(QuestInstance& quest);
    void UnregisterQuest(QuestInstance& quest) { std::erase(_questInstances, Ref(quest)); }

    Event<> OnQuestStarted;
    Event<> OnQuestCompleted;

private:
    void Start() override;
    void LoadProgress() const;
    void SaveProgress() const;
    void PickQuest();
    Task<> HandleQuestCompleted();
    void FinishQuest();

    const QuestsConfig* _config = nullptr;
    std::vector<Ref<QuestInstance>> _questInstances;

    TokensManager* _tokensManager = nullptr;
    ::Game::SaveSystem::SaveManager* _saveManager = nullptr;
    ::Game::SaveSystem::GameManager* _gameManager = nullptr;
    Inventory::StoreManager* _storeManager = nullptr;
    Ref<QuestInstance> _activeQuest;
    bool _requireReceiveReward = false;
    bool _isCompleted = false;
    bool _isClaimed = false;
};

} // namespace Implementations::Arcade
