/*
 * Fills the window for a won item. The base view takes the reward first; if the item is a shard,
 * the rarity of the shard's target then chooses the colour and the label, and the name is shown.
 * The check in Describe ties the number of colours to the rarities, because Initialize uses a
 * rarity's value as an index into them.
 */
#include "Game/Store/Roulette/UIItemRawardWindow.h"

#include "Game/Store/Cells/OfferDisplay.h"
#include "Game/Store/Shards/ShardDraw.h"

namespace Implementations::UI
{

using Inventory::ShardDraw;

void UIItemRawardWindow::Describe(Type<UIItemRawardWindow>& type)
{
    type.Base<UIItemRewardView>()
        .Field("_rarityText", &UIItemRawardWindow::_rarityText, Required)
        .Field("_nameText", &UIItemRawardWindow::_nameText)
        .Field("_colorsHEX", &UIItemRawardWindow::_colorsHEX)
        .Check([](const UIItemRawardWindow& window) { return window._colorsHEX.size() == ShardDraw::Rarities.size(); },
               "_colorsHEX needs a colour for each rarity")
        .Action("Close", &UIItemRawardWindow::Close);
}

void UIItemRawardWindow::Initialize(const Rewards::IReward* reward)
{
    UIItemRewardView::Initialize(reward);

    const auto* item = dynamic_cast<const Rewards::ItemReward*>(reward);
    const auto* shard = item != nullptr ? dynamic_cast<const Inventory::ItemShardData*>(item->Data()) : nullptr;
    // Reached with null for a reward that is no item as well as for an item that is no shard; both
    // keep just what the base view has set.
    if (shard == nullptr)
        return;
    const Inventory::Rarity rarity = ShardDraw::RarityOf(*shard);
    _rarityText->SetText(
        fmt::format("<color={0}>{1}</color> Hero", _colorsHEX[static_cast<size_t>(rarity)], NameOf(rarity)));
    ShowName(_nameText, *shard);
}

} // namespace Implementations::UI
