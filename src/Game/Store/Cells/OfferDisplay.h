#pragma once

#include "Engine/UI/Text.h"
#include "Game/Store/OfferData.h"
#include "Inventory/ItemParameters.h"
#include "Rewards/Rewards.h"

// What the store's widgets read from items and offers.
namespace Implementations::UI
{

/// Null for no offer, and for another kind of reward.
inline const Rewards::ItemReward* ItemRewardOf(const Inventory::OfferData* offer)
{
    return offer != nullptr ? dynamic_cast<const Rewards::ItemReward*>(&offer->Reward()) : nullptr;
}

inline const Sprite* IconOf(const Inventory::ParameterOwner& owner)
{
    const auto* parameter = owner.GetParameter<Inventory::DefaultIconParameter>();
    return parameter != nullptr ? parameter->Icon() : nullptr;
}

/// The label is optional, here and below.
inline void ShowName(const Ref<Text>& label, const Inventory::ParameterOwner& owner)
{
    const auto* parameter = owner.GetParameter<Inventory::DefaultNameParameter>();
    if (label)
        label->SetText(parameter != nullptr ? parameter->DefaultName() : "");
}

inline void ShowDescription(const Ref<Text>& label, const Inventory::ParameterOwner& owner)
{
    const auto* parameter = owner.GetParameter<Inventory::DescriptionParameter>();
    if (label)
        label->SetText(parameter != nullptr ? parameter->Description() : "");
}

} // namespace Implementations::UI
