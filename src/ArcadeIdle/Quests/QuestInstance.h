#pragma once

#include "ArcadeIdle/Quests/QuestData.h"
#include "ArcadeIdle/Saving/ISaveableJSON.h"
#include "Game/Tokens/Token.h"
#include "Rewards/Rewards.h"

namespace Implementations::Arcade
{

/// One link of the quest chain. It watches the world only between `Active` and `Deactive`.
class QuestInstance : public Component, public ISaveableJSON
{
public:
    static void Describe(Type<QuestInstance>& type)
    {
        type.Field("_data", &QuestInstance::_data, Required)
            .Field("_referencedToken", &QuestInstance::_referencedToken, Required)
            .Field("_destinationKey", &QuestInstance::_destinationKey)
            .Field("_reward", &QuestInstance::_reward);
    }

    const QuestData& Data() const { return *_data; }
    /// Held once the quest is over.
    const Token& ReferencedToken() const { return *_referencedToken; }
    const std::string& ID() const { return _referencedToken->ID(); }
    const std::string& DestinationKey() const { return _destinationKey; }
    /// Null for a quest without one.
    const Rewards::IReward* Reward() const { return _reward.get(); }

    virtual int ProgressMax() const = 0;
    virtual int ProgressCurrent() const = 0;
    /// May complete the quest at once.
    virtual void Active() = 0;
    virtual void Deactive() = 0;
    void Complete() const { OnQuestComplated.Invoke(); }

    Event<> OnQuestComplated;
    Event<> OnQuestProgressed;

private:
    const QuestData* _data = nullptr;
    const Token* _referencedToken = nullptr;
    std::string _destinationKey;
    std::shared_ptr<Rewards::IReward> _reward;
};

} // namespace Implementations::Arcade
