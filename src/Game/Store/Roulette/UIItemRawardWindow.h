/*
 * Declares a reward window that adds rarity and name texts to the base item view and reports its
 * closing through an event.
 */
#pragma once

#include "Game/UI/Windows/RewardView.h"

namespace Implementations::UI
{

/// Shows what a spin has won.
class UIItemRawardWindow : public UIItemRewardView
{
public:
    static void Describe(Type<UIItemRawardWindow>& type);

    void Initialize(const Rewards::IReward* reward) override;
    // Raises the event and nothing more: hiding or destroying the window is left to the
    // subscribers.
    void Close() const { OnClosed.Invoke(); }

    Event<> OnClosed;

private:
    std::string AmountText(int amount) const override { return fmt::format("<size=70%>x</size>{0}", amount); }

    Ref<Text> _rarityText;
    Ref<Text> _nameText;
    std::vector<std::string> _colorsHEX; ///< By rarity.
};

} // namespace Implementations::UI
