#pragma once

#include "Engine/UI/Image.h"
#include "Game/Store/Cells/UIContentCell.h"

namespace Implementations::UI
{

/// Gives a cell's images the look of the offered item's rarity.
class UIRewardRarityVisualizer : public Component
{
public:
    struct Element
    {
        static void Describe(Type<Element>& type);

        Ref<Image> image;
        const Sprite* commonSprite = nullptr;
        const Sprite* rareSprite = nullptr;
        const Sprite* epicSprite = nullptr;
    };

    static void Describe(Type<UIRewardRarityVisualizer>& type);

private:
    void Awake() override;
    void ShowRarity();

    Ref<IOfferContainerUI> _offer;
    std::vector<Element> _elements;
};

} // namespace Implementations::UI
