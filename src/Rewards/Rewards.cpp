/*
 * Ties the reward fields to their content names and draws from the random table.
 */
#include "Rewards/Rewards.h"

namespace Implementations::Rewards
{

void ItemReward::Describe(Type<ItemReward>& type)
{
    type.Field("_data", &ItemReward::_data, Required).Field("_amount", &ItemReward::_amount);
}

void ComplexReward::Describe(Type<ComplexReward>& type)
{
    type.Field("_rewards", &ComplexReward::_rewards, Required);
}

void RandomItemReward::RandomReward::Describe(Type<RandomReward>& type)
{
    // `GetItemReward` indexes both positions of `amount` unchecked and relies on this size check.
    type.Field("data", &RandomReward::data, Required)
        .Field("amount", &RandomReward::amount)
        .Check([](const RandomReward& entry) { return entry.amount.size() == 2; }, "amount takes two numbers");
}

void RandomItemReward::Describe(Type<RandomItemReward>& type)
{
    type.Field("_rewards", &RandomItemReward::_rewards, Required);
}

ItemReward RandomItemReward::GetItemReward() const
{
    // The upper bound is exclusive, so three entries give an index from 0 to 2. An empty table
    // makes `at` throw.
    const RandomReward& entry = _rewards.at(Random().Range(0, static_cast<int>(_rewards.size())));
    // Amounts of 2 and 5 give 2, 3 or 4.
    return {entry.data, Random().Range(entry.amount[0], entry.amount[1])};
}

void RewardData::Describe(Type<RewardData>& type)
{
    type.Field("_reward", &RewardData::_reward, Required);
}

} // namespace Implementations::Rewards
