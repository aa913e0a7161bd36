/*
 * Gives a cell's images the sprites that match the rarity of the offered item. Awake both
 * subscribes to the cell's OnInitialized and draws once itself, so the order of the two setups
 * does not matter.
 */
#include "Game/Store/Cells/UIRewardRarityVisualizer.h"

#include "Engine/Rendering/Sprite.h"
#include "Game/Store/Cells/OfferDisplay.h"

namespace Implementations::UI
{

void UIRewardRarityVisualizer::Element::Describe(Type<Element>& type)
{
    type.Field("image", &Element::image, Required)
        .Field("commonSprite", &Element::commonSprite)
        .Field("rareSprite", &Element::rareSprite)
        .Field("epicSprite", &Element::epicSprite);
}

void UIRewardRarityVisualizer::Describe(Type<UIRewardRarityVisualizer>& type)
{
    type.Field("_offer", &UIRewardRarityVisualizer::_offer, Required)
        .Field("_elements", &UIRewardRarityVisualizer::_elements);
}

void UIRewardRarityVisualizer::Awake()
{
    _offer->OnInitialized.Subscribe(this, &UIRewardRarityVisualizer::ShowRarity);
    // A cell that arrives in a closed tab is set up before this step.
    ShowRarity();
}

void UIRewardRarityVisualizer::ShowRarity()
{
    // Before the cell is set up its offer is null, and ItemRewardOf passes that on, so the images
    // stay as they are.
    const Rewards::ItemReward* reward = ItemRewardOf(_offer->Offer());
    const auto* rarity = reward != nullptr ? reward->Data()->GetParameter<Inventory::RarityParameter>() : nullptr;
    if (rarity == nullptr)
        return;
    for (const Element& element : _elements)
    {
        // The order must follow the numbers of the rarity enum: 0 takes commonSprite and 2 takes
        // epicSprite, while at() throws for 3 or more.
        const std::array sprites{element.commonSprite, element.rareSprite, element.epicSprite};
        element.image->SetSprite(sprites.at(static_cast<size_t>(rarity->GetRarity())));
    }
}

} // namespace Implementations::UI
