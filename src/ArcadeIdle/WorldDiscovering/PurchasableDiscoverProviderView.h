/*
 * Shows the price of a spot as an icon and a number, redrawing the number each time an instalment
 * lands.
 */
#pragma once

#include "ArcadeIdle/WorldDiscovering/PurchasableDiscoverProvider.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Inventory/ItemParameters.h"

namespace Implementations::Arcade
{

/// The label of a purchase spot: the currency, and how much of it is still owed.
class PurchasableDiscoverProviderView : public Component
{
public:
    static void Describe(Type<PurchasableDiscoverProviderView>& type)
    {
        type.Field("_discoverProvider", &PurchasableDiscoverProviderView::_discoverProvider, Required)
            .Field("_icon", &PurchasableDiscoverProviderView::_icon, Required)
            .Field("_text", &PurchasableDiscoverProviderView::_text, Required);
    }

private:
    void Start() override
    {
        _discoverProvider->OnAmountChanged.Subscribe(this, &PurchasableDiscoverProviderView::ShowAmount);
        // The event comes only with a landing, so the first amount has to be shown by hand.
        ShowAmount();
        // An item without this parameter leaves the image as it was authored.
        if (const auto* icon = _discoverProvider->Price().Data()->GetParameter<Inventory::DefaultIconParameter>())
            _icon->SetSprite(icon->Icon());
    }

    // With 10 left and 4 in flight this still shows 10, then 6 after the landing.
    void ShowAmount() const { _text->SetText(std::to_string(_discoverProvider->AmountLeft())); }

    Ref<PurchasableDiscoverProvider> _discoverProvider;
    Ref<Image> _icon;
    Ref<Text> _text;
};

} // namespace Implementations::Arcade
