#pragma once

#include "Engine/Engine.h"
#include "Game/Store/OfferData.h"

namespace Implementations::UI
{

/// Something that shows one offer.
class IOfferContainerUI
{
public:
    virtual ~IOfferContainerUI() = default;

    /// Null until it has been set up.
    virtual const Inventory::OfferData* Offer() const = 0;
    virtual void Setup(const Inventory::OfferData* data) = 0;

    Event<IOfferContainerUI&> OnInitialized;
};

/// A selectable cell of the store's grids.
class UIContentCell : public Component
{
public:
    static void Describe(Type<UIContentCell>& type) { type.Action("Select", &UIContentCell::Select); }

    virtual void Select() = 0;
    virtual void Deselect() = 0;

    Event<UIContentCell&> OnSelected;

protected:
    void TriggerSelected() { OnSelected.Invoke(*this); }
};

} // namespace Implementations::UI
