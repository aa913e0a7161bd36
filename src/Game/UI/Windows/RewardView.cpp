/*
 * Fills a view from an item reward. Initialize filters the reward and sets the icon, while the
 * derived class decides the text through AmountText. A reward of another kind ends it early.
 */
#include "Game/UI/Windows/RewardView.h"

#include "Inventory/ItemParameters.h"

namespace Implementations::UI
{

void ItemRewardView::Describe(Type<ItemRewardView>& type)
{
    type.Field("_icon", &ItemRewardView::_icon, Required).Field("_text", &ItemRewardView::_text, Required);
}

void ItemRewardView::Initialize(const Rewards::IReward* reward)
{
    const auto* item = dynamic_cast<const Rewards::ItemReward*>(reward);
    if (item == nullptr || item->Data() == nullptr)
        return;
    _text->SetText(AmountText(item->Amount()));
    // Without this parameter the sprite stays as it was, though the text has changed.
    if (const auto* icon = item->Data()->GetParameter<Inventory::DefaultIconParameter>())
        _icon->SetSprite(icon->Icon());
}

void CustomItemRewardView::Describe(Type<CustomItemRewardView>& type)
{
    type.Base<ItemRewardView>().Field("_displayText", &CustomItemRewardView::_displayText);
}

std::string CustomItemRewardView::AmountText(int amount) const
{
    constexpr std::string_view Mark = "<val>";
    std::string text = _displayText;
    // The search resumes at the inserted number, which holds no "<val>", so it ends: with 5,
    // "x<val>" becomes "x5".
    for (size_t at = text.find(Mark); at != std::string::npos; at = text.find(Mark, at))
        text.replace(at, Mark.size(), std::to_string(amount));
    return text;
}

void RouletteItemView::Describe(Type<RouletteItemView>& type)
{
    type.Base<UIItemRewardView>().Field("OnTriggered", &RouletteItemView::OnTriggered);
}

} // namespace Implementations::UI
