/*
 * Shows the reward of a won level and pays it either as it stands or tripled after an advert.
 * Awake starts a count-up and keeps its task in _firstCount, which ClaimTripleReward stops before
 * it starts its own, since both write the same text. Only item rewards are shown and tripled; the
 * plain claim passes on a reward of whatever kind.
 */
#include "Game/UI/LevelEnd/UILevelCommonReward.h"

#include "Game/UI/Money/CountUp.h"

namespace Implementations::UI
{

void UILevelCommonReward::Describe(Type<UILevelCommonReward>& type)
{
    type.Field("OnRewardedWatched", &UILevelCommonReward::OnRewardedWatched)
        .Field("OnRewardedReceived", &UILevelCommonReward::OnRewardedReceived)
        .Field("OnRewardedRejected", &UILevelCommonReward::OnRewardedRejected)
        .Field("_rewardText", &UILevelCommonReward::_rewardText, Required)
        .Field("_doubleRewardText", &UILevelCommonReward::_doubleRewardText, Required)
        .Action("ClaimDefaultReward", &UILevelCommonReward::ClaimDefaultReward)
        .Action("ClaimTripleReward", &UILevelCommonReward::ClaimTripleReward);
}

void UILevelCommonReward::Construct(Game::Levels::LevelManager& levelManager, Rewards::RewardsManager& rewardsManager,
                                    Advertisements::AdvertisementsManager& advertisementsManager,
                                    Inventory::InventoryManager& inventoryManager)
{
    _levelManager = levelManager;
    _rewardsManager = &rewardsManager;
    _advertisementsManager = &advertisementsManager;
    _inventoryManager = &inventoryManager;
}

void UILevelCommonReward::Awake()
{
    if (const Rewards::ItemReward* reward = LevelItemReward())
    {
        // For a reward of 50 this text reads 150 at once, while the other one counts up to +50.
        _doubleRewardText->SetText(std::to_string(reward->Amount() * Multiplier));
        _firstCount = HandleMoneyChanges(0, reward->Amount());
    }
}

void UILevelCommonReward::ClaimDefaultReward() const
{
    if (const Rewards::IReward* reward = _levelManager->Reward())
        _rewardsManager->TryReceive(*reward);
    _inventoryManager->Save();
}

Task<> UILevelCommonReward::ClaimTripleReward()
{
    const bool watched = co_await ShowRewardedAdvert(*_advertisementsManager, "triple_reward", *_levelManager);
    const Rewards::ItemReward* reward = LevelItemReward();
    // An unwatched advert and a level reward that is not an item end the same way, with the
    // rejection event and no payment.
    if (!watched || reward == nullptr)
    {
        OnRewardedRejected.Invoke();
        co_return;
    }

    OnRewardedWatched.Invoke();
    // Built before the count, so the level's reward is not read again once the waiting has begun.
    const Rewards::ItemReward tripled(reward->Data(), reward->Amount() * Multiplier);
    _firstCount.Stop();
    // The count goes on from the single amount, say from +50 to +150, and the payment follows only
    // when it has ended.
    co_await HandleMoneyChanges(reward->Amount(), tripled.Amount());
    co_await _rewardsManager->TryReceive(tripled);
    _inventoryManager->Save();
    OnRewardedReceived.Invoke();
}

const Rewards::ItemReward* UILevelCommonReward::LevelItemReward() const
{
    // The cast also gives null when the level has no reward at all.
    return dynamic_cast<const Rewards::ItemReward*>(_levelManager->Reward());
}

Task<> UILevelCommonReward::HandleMoneyChanges(int current, int target)
{
    // When both numbers are equal the loop does not run, and the text keeps what it had.
    for (CountUp count(current, target); !count.IsDone();)
    {
        _rewardText->SetText(fmt::format("+{}", count.Step()));
        co_await NextFrame();
    }
}

} // namespace Implementations::UI
