#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Rewards/Rewards.h"

namespace Implementations::UI
{

/// Shows one reward.
class RewardView : public Component
{
public:
    /// Anything but an item reward, null too, leaves the view as it is.
    virtual void Initialize(const Rewards::IReward* reward) = 0;
};

/// An item's icon beside a text about its amount.
class ItemRewardView : public RewardView
{
public:
    static void Describe(Type<ItemRewardView>& type);

    void Initialize(const Rewards::IReward* reward) override;

protected:
    virtual std::string AmountText(int amount) const = 0;

    Ref<Image> _icon;
    Ref<Text> _text;
};

/// Shows the amount when it is above 1.
class UIItemRewardView : public ItemRewardView
{
    std::string AmountText(int amount) const override { return amount > 1 ? std::to_string(amount) : ""; }
};

/// Shows an authored text, with the amount in place of every "<val>".
class CustomItemRewardView : public ItemRewardView
{
public:
    static void Describe(Type<CustomItemRewardView>& type);

private:
    std::string AmountText(int amount) const override;

    std::string _displayText;
};

/// A cell of the roulette's strip.
class RouletteItemView : public UIItemRewardView
{
public:
    static void Describe(Type<RouletteItemView>& type);

    /// The strip has stopped on this cell.
    void Trigger() const { OnTriggered.Invoke(); }

    ActionList<> OnTriggered;
};

} // namespace Implementations::UI
